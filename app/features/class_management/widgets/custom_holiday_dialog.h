#pragma once

#include "app/data/models/custom_holiday.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QDate>

#include <optional>

namespace quillory {

namespace state {
class ProviderContainer;
}
namespace ui {
class TextField;
}
class DateButton;

// A school holiday for one day: its day and name. "저장" refuses a blank name and a day that is already
// a public or school holiday or lies in a school event, staying open with the input kept; otherwise it
// ends with the holiday, unwritten. A typed name is not lost to a tap beside it.
class CustomHolidayDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 480;

    CustomHolidayDialog(std::optional<QDate> initialDay, state::ProviderContainer& container);

    QDate day() const { return day_; }
    ui::TextField* nameField() const { return name_; }
    QSize sizeHint() const override;

    // The holiday, or none when cancelled or dismissed.
    static QCoro::Task<std::optional<CustomHoliday>> add(QWidget* context,
                                                         std::optional<QDate> initialDay = std::nullopt);

private:
    QCoro::Task<> pickDay();
    void submit();

    state::ProviderContainer& container_;
    QDate day_;
    DateButton* dayButton_;
    ui::TextField* name_;
};

}  // namespace quillory
