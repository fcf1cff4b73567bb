/*
 * A combo box whose items carry their year as item data. `setValue` selects by that data and
 * `value` reads it back. Only the user's picks, through `activated`, emit `yearPicked`.
 */
#include "app/features/settings/widgets/school_year_picker.h"

#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QPainter>

namespace quillory {

SchoolYearPicker::SchoolYearPicker(QWidget* parent) : ui::DropDown(parent) {
    // The year is stored as item data so that `findData` and `itemData` can match on it.
    for (int year = kFirstYear; year <= kLastYear; ++year)
        addItem(QString::number(year), year);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("학년도"));
    // `activated` fires only on user interaction, so `setValue` emits no `yearPicked`.
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit yearPicked(itemData(index).toInt()); });
}

void SchoolYearPicker::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    // The style draws no arrow of its own: show that the field opens a list.
    QPainter painter(this);
    painter.setFont(ui::iconFont(20));
    painter.setPen(ui::themeOf(this).colors.textSecondary);
    // A 24 px box, 8 px in from the right edge.
    painter.drawText(QRect(width() - 32, 0, 24, height()), Qt::AlignCenter,
                     QString(QChar(ui::icons::expandMore)));
}

void SchoolYearPicker::setValue(int year) {
    // An unlisted year, such as 2025, gives index −1, which clears the selection.
    setCurrentIndex(findData(year));
}

std::optional<int> SchoolYearPicker::value() const {
    // Index −1 means nothing is selected.
    if (currentIndex() < 0)
        return std::nullopt;
    return currentData().toInt();
}

}  // namespace quillory
