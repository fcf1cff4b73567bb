#include "app/features/settings/widgets/school_year_picker.h"

namespace quillory {

SchoolYearPicker::SchoolYearPicker(QWidget* parent) : QComboBox(parent) {
    for (int year = kFirstYear; year <= kLastYear; ++year)
        addItem(QString::number(year), year);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("학년도"));
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit yearPicked(itemData(index).toInt()); });
}

void SchoolYearPicker::setValue(int year) {
    setCurrentIndex(findData(year));
}

std::optional<int> SchoolYearPicker::value() const {
    if (currentIndex() < 0)
        return std::nullopt;
    return currentData().toInt();
}

}  // namespace quillory
