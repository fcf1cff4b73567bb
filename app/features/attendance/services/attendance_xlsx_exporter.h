#pragma once

#include "app/data/models/attendance_month.h"
#include "app/data/models/class_info.h"
#include "app/data/models/custom_holiday.h"
#include "app/data/models/student.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// A month of attendance as a workbook: "월별 그리드" (one symbol per pupil and teaching day, with the
// counts) and "학생별 상세" (each pupil's count of every mark). Only teaching days are shown and counted.
// Only computes; it neither reads providers nor writes files.
class AttendanceXlsxExporter {
public:
    static const QString kContentType;

    struct Built {
        QByteArray bytes;
        QString fileName;  // "<tag>_출결_<yyyy>-<MM>.xlsx"
    };

    // Throws xlsx::WorkbookError when the workbook cannot be encoded.
    static Built build(const std::optional<ClassInfo>& classInfo, const QList<CustomHoliday>& customHolidays,
                       const AttendanceMonth& month, int year, int monthNumber,
                       const QList<Student>& students);
};

}  // namespace quillory
