#include "app/core/services/startup_error_page.h"

#include "platform/ui/theme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

StartupErrorPage::StartupErrorPage(const QString& reason, QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(48, 48, 48, 48);
    column->setSpacing(12);
    column->addStretch(1);
    auto* heading = new QLabel(QStringLiteral("프로그램을 시작하지 못했어요"), this);
    heading->setAlignment(Qt::AlignCenter);
    ui::setTextRole(heading, ui::TextRole::Title);
    column->addWidget(heading);
    auto* detail = new QLabel(reason, this);
    detail->setAlignment(Qt::AlignCenter);
    detail->setWordWrap(true);
    detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui::setTextRole(detail, ui::TextRole::Body);
    ui::setTextColor(detail, ui::TextColor::Secondary);
    column->addWidget(detail);
    auto* quit = new QPushButton(QStringLiteral("종료"), this);
    quit->setProperty("variant", QStringLiteral("filled"));
    connect(quit, &QPushButton::clicked, this, [] { QCoreApplication::exit(kExitCode); });
    column->addWidget(quit, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

}  // namespace quillory
