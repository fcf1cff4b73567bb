/*
 * Sets up an outlined, rounded day button and keeps its stored date, shown text and accessible
 * description in step.
 */
#include "app/features/class_management/widgets/date_button.h"

#include "platform/ui/theme.h"

namespace quillory {

DateButton::DateButton(const QString& caption, QWidget* parent) : QPushButton(parent) {
    setAccessibleName(caption);
    setProperty("variant", QStringLiteral("outlined"));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton { border-radius: 16px; padding: 8px 12px; }"));
    ui::setTextRole(this, ui::TextRole::BodySmall);
}

void DateButton::setDate(const QDate& date) {
    date_ = date;
    setText(date.toString(QStringLiteral("yyyy-MM-dd")));
    // Copied from the text just set, so screen readers hear exactly the day shown.
    setAccessibleDescription(text());
}

}  // namespace quillory
