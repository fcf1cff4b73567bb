/*
 * Shows a startup failure in a centred column at most 560 wide. The column holds a title, the
 * summary, advice when there is any, and a "자세히" toggle that reveals the hidden details. Its quit
 * button ends the event loop with `kExitCode`.
 */
#include "app/core/services/startup_error_page.h"

#include "platform/ui/plain_text.h"
#include "platform/ui/theme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {
namespace {

constexpr int kColumnWidth = 560;

// The labels wrap to the column width and can be selected by mouse or keyboard, so the message can
// be copied.
QLabel* paragraph(const QString& text, ui::TextRole role, QWidget* parent) {
    auto* label = ui::plainLabel(text, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ui::setTextRole(label, role);
    return label;
}

}  // namespace

StartupErrorPage::StartupErrorPage(const StartupFailure& failure, QWidget* parent) : QWidget(parent) {
    // The page fills its own background from the palette instead of showing whatever lies behind
    // it.
    setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(48, 48, 48, 48);
    auto* columnBox = new QWidget(this);
    columnBox->setMaximumWidth(kColumnWidth);
    // Equal stretches above and below keep the column vertically centred inside the 48-pixel
    // margins.
    outer->addStretch(1);
    outer->addWidget(columnBox, 0, Qt::AlignHCenter);
    outer->addStretch(1);

    auto* column = new QVBoxLayout(columnBox);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* heading = new QLabel(QStringLiteral("프로그램을 시작하지 못했어요"), columnBox);
    ui::setTextRole(heading, ui::TextRole::Title);
    column->addWidget(heading);
    column->addWidget(paragraph(failure.summary, ui::TextRole::BodyLarge, columnBox));
    // No advice label is made when the advice text is empty.
    if (!failure.advice.isEmpty()) {
        QLabel* advice = paragraph(failure.advice, ui::TextRole::Body, columnBox);
        ui::setTextColor(advice, ui::TextColor::Secondary);
        column->addWidget(advice);
    }

    auto* disclosure = new QPushButton(QStringLiteral("자세히"), columnBox);
    disclosure->setProperty("variant", QStringLiteral("text"));
    disclosure->setCheckable(true);
    column->addWidget(disclosure, 0, Qt::AlignLeft);
    details_ = paragraph(failure.details, ui::TextRole::BodySmall, columnBox);
    ui::setTextColor(details_, ui::TextColor::Tertiary);
    details_->setAccessibleName(QStringLiteral("자세한 내용"));
    // Hidden at first, matching the toggle's unchecked start; `toggled` then shows and hides it.
    details_->hide();
    column->addWidget(details_);
    connect(disclosure, &QPushButton::toggled, details_, &QWidget::setVisible);

    auto* quit = new QPushButton(QStringLiteral("종료"), columnBox);
    quit->setProperty("variant", QStringLiteral("filled"));
    // Ends the application's event loop with `kExitCode` as the exit code.
    connect(quit, &QPushButton::clicked, this, [] { QCoreApplication::exit(kExitCode); });
    column->addSpacing(8);
    column->addWidget(quit, 0, Qt::AlignLeft);
}

}  // namespace quillory
