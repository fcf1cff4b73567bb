#pragma once

#include "app/data/models/class_info.h"
#include "app/data/models/student.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace quillory {

namespace state {
class ProviderContainer;
}

// The class roster as a workbook: one sheet "명렬표" with the title, the head count, the header row and one
// row per pupil by number. Only computes; it neither reads providers nor writes files.
class RosterXlsxExporter {
public:
    static const QString kContentType;

    struct Built {
        QByteArray bytes;
        QString fileName;  // "<tag>_명렬표_<yyyyMMdd>.xlsx", today by the process clock
    };

    // Throws xlsx::WorkbookError when the workbook cannot be encoded (a name beyond a cell's length, say).
    static Built build(const std::optional<ClassInfo>& classInfo, const QList<Student>& students);
};

// The pupils to export: the current value of studentsProvider, or `fallback` while it has none.
QList<Student> rosterExportStudents(state::ProviderContainer& container, const QList<Student>& fallback);

}  // namespace quillory
