/*
 * Fills a drop-down with one item per whole number from first to last inclusive, the number as
 * item data, and re-emits the user's activation as picked with that number.
 */
#include "app/features/class_management/widgets/number_drop_down.h"

#include "app/core/constants/app_config.h"


namespace quillory {

NumberDropDown::NumberDropDown(int first, int last, const QString& unit, QWidget* parent)
    : ui::DropDown(parent) {
    for (int n = first; n <= last; ++n)
        addItem(QString::number(n) + unit, n);
    connect(this, &QComboBox::activated, this, [this](int index) { emit picked(itemData(index).toInt()); });
}

void NumberDropDown::setValue(int value) {
    // findData returns −1 for a number outside the range, which leaves no item selected.
    setCurrentIndex(findData(value));
}

NumberDropDown* periodsDropDown(QWidget* parent) {
    return new NumberDropDown(AppConfig::kMinPeriods, AppConfig::kMaxPeriods, QStringLiteral("교시"), parent);
}

}  // namespace quillory
