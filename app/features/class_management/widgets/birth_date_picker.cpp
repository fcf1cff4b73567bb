/*
 * Works out the years offered for a pupil's birth date from today's year and opens the kit's date
 * picker inside that range.
 */
#include "app/features/class_management/widgets/birth_date_picker.h"

#include "platform/core/clock.h"

namespace quillory {

ui::PickerRange birthDateRange() {
    const int year = Clock::current().today().year();
    return {QDate(year - 20, 1, 1), QDate(year, 1, 1)};
}

QCoro::Task<std::optional<QDate>> pickBirthDate(QWidget* context, std::optional<QDate> current) {
    const ui::PickerRange range = birthDateRange();
    // Example: in 2025 the range runs from 2005-01-01 to 2025-01-01, and a pupil with no date
    // opens on 2015-01-01.
    const QDate initial = current.value_or(QDate(Clock::current().today().year() - 10, 1, 1));
    auto picking = ui::pickDate(context, range.clamp(initial), QStringLiteral("생년월일"), range);
    co_return co_await picking;
}

}  // namespace quillory
