/*
 * Builds a row with wrapped error-coloured text that takes all free width and an outlined button
 * with a refresh glyph on its right. Clicking the button runs the given retry callback. The label
 * starts empty, so the row shows nothing until setText gives both the label and the button's
 * accessible description the same text.
 */
#include "app/features/class_management/widgets/read_failure_row.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/shared/widgets/themed_icon.h"
#include "platform/ui/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quillory {

ReadFailureRow::ReadFailureRow(std::function<void()> retry, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    text_ = setupLabel({}, ui::TextRole::BodySmall, ui::TextColor::Error, this);
    text_->setWordWrap(true);
    row->addWidget(text_, 1);
    retry_ = new QPushButton(QStringLiteral("다시 시도"), this);
    retry_->setProperty("variant", QStringLiteral("outlined"));
    retry_->setCursor(Qt::PointingHandCursor);
    setThemedGlyph(retry_, ui::icons::refresh, &AppColorsExtension::textPrimary);
    row->addWidget(retry_, 0, Qt::AlignVCenter);
    // The callback is moved into a connection whose context is the row, so it stops being called
    // once the row is destroyed.
    connect(retry_, &QPushButton::clicked, this, std::move(retry));
}

void ReadFailureRow::setText(const QString& text) {
    text_->setText(text);
    retry_->setAccessibleDescription(text);
}

QString ReadFailureRow::text() const {
    return text_->text();
}

}  // namespace quillory
