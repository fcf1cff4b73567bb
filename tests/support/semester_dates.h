#pragma once

#include "app/data/models/semester_settings.h"

namespace quillory::test {

// A school year's semester dates as tests store them: 3월 2일 to `firstEnds` (7월 24일 unless given) and
// 8월 17일 to 1월 8일 of the next year.
inline SemesterSettings semesterDates(int year, QDate firstEnds = {}) {
    const auto midnight = [](QDate day) { return QDateTime(day, QTime(0, 0)); };
    SemesterSettings dates;
    dates.academicYear = year;
    dates.semester1Start = midnight(QDate(year, 3, 2));
    dates.semester1End = midnight(firstEnds.isValid() ? firstEnds : QDate(year, 7, 24));
    dates.semester2Start = midnight(QDate(year, 8, 17));
    dates.semester2End = midnight(QDate(year + 1, 1, 8));
    return dates;
}

}  // namespace quillory::test
