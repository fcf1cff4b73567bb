#pragma once

#include <QString>

namespace quillory {

// The month the attendance page shows: a year and a month from 1 to 12.
class AttendanceMonthSelection {
public:
    AttendanceMonthSelection(int year, int month) : year_(year), month_(month) {}

    // The device clock's month.
    static AttendanceMonthSelection thisMonth();

    int year() const { return year_; }
    int month() const { return month_; }
    AttendanceMonthSelection next() const;
    AttendanceMonthSelection previous() const;
    // "yyyy-MM", the id of the month's attendance document.
    QString yearMonth() const;

    friend bool operator==(const AttendanceMonthSelection&, const AttendanceMonthSelection&) = default;

private:
    int year_;
    int month_;
};

}  // namespace quillory
