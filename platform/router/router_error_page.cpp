/*
 * Builds the page the root view shows for a router error: a bold heading enlarged by 1.4 times
 * over the state's error text, both centred between two stretches so they sit in the middle.
 */
#include "platform/router/router_error_page.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quillory::router {

RouterErrorPage::RouterErrorPage(const RouterState& state, QWidget* parent) : QWidget(parent) {
    auto* heading = new QLabel(QStringLiteral("페이지를 열 수 없어요"), this);
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    headingFont.setBold(true);
    heading->setFont(headingFont);

    auto* detail = new QLabel(this);
    detail->setTextFormat(Qt::PlainText);  // the address may carry anything
    detail->setText(state.error);
    detail->setWordWrap(true);
    // Selectable, so the reason can be copied, for example into a report.
    detail->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addWidget(detail, 0, Qt::AlignHCenter);
    layout->addStretch();
}

}  // namespace quillory::router
