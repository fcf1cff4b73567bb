#pragma once

#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QDate>

#include <optional>

class QCalendarWidget;

namespace quillory::ui {

// The days a date picker offers, first and last included.
struct PickerRange {
    QDate first;
    QDate last;

    // The range every picker of a school date shares (events, holidays, vacations, semester dates):
    // from 2020-01-01 through the end of the last school year a teacher can choose, 2050, which ends
    // with February 2051.
    static PickerRange schoolDates();
    // The day brought into the range (the first day for none): the day a picker opens on.
    QDate clamp(QDate day) const;
};

// A Korean month calendar over `range`, opened on the current value clamped into it.
class DatePickerDialog : public Dialog {
    Q_OBJECT
public:
    explicit DatePickerDialog(QDate initial, const QString& title = QStringLiteral("날짜 선택"),
                              PickerRange range = PickerRange::schoolDates(), QWidget* parent = nullptr);
    QCalendarWidget* calendar() const { return calendar_; }

private:
    QCalendarWidget* calendar_;
};

// The chosen day, or none when the dialog was cancelled or dismissed. Only a picker for days that are
// not school dates (a birth date) passes a range of its own.
QCoro::Task<std::optional<QDate>> pickDate(QWidget* context, QDate initial,
                                           QString title = QStringLiteral("날짜 선택"),
                                           PickerRange range = PickerRange::schoolDates());

}  // namespace quillory::ui
