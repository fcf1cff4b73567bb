/*
 * Overlays a busy row, a spinner plus an optional label, on a push button through a layout
 * installed on the button itself; setBusy swaps the button's text for that row and back. The idle
 * text is read at construction and again on each setBusy call made while not busy, so text changed
 * between busy periods is restored.
 */
#include "platform/ui/busy_indicator.h"

#include "platform/ui/spinner.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quillory::ui {

BusyIndicator::BusyIndicator(QPushButton* button, int spinnerSize)
    : QObject(button), button_(button), idleText_(button->text()) {
    // The idle label becomes the accessible name only when none was set, so emptying the text
    // while busy leaves screen readers a name.
    if (button->accessibleName().isEmpty())
        button->setAccessibleName(idleText_);
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    busyRow_ = new QWidget(button);
    busyRow_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(busyRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    spinner_ = new Spinner(spinnerSize, busyRow_);
    busyLabel_ = new QLabel(busyRow_);
    setTextColor(busyLabel_, TextColor::Secondary);
    row->addStretch(1);
    row->addWidget(spinner_);
    row->addWidget(busyLabel_);
    row->addStretch(1);
    layout->addWidget(busyRow_);
    busyRow_->hide();
}

void BusyIndicator::setBusy(bool busy, const QString& busyText) {
    if (!busy_)
        idleText_ = button_->text();
    busy_ = busy;
    const Theme& theme = themeOf(button_);
    // A filled button gets a spinner in the colour drawn on its fill; every other variant uses the
    // primary colour.
    const bool filled = button_->property("variant").toString() == QLatin1String("filled");
    spinner_->setColor(filled ? theme.colors.onFilledButton : theme.colors.primary);
    // The working text is held only while it shows: a hidden label still speaks to screen readers.
    busyLabel_->setText(busy ? busyText : QString());
    busyLabel_->setVisible(busy && !busyText.isEmpty());
    busyRow_->setVisible(busy);
    button_->setText(busy ? QString() : idleText_);
    button_->setAccessibleDescription(busy ? QStringLiteral("처리 중") : QString());
}

}  // namespace quillory::ui
