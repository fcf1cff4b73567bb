#pragma once

#include "app/data/models/class_info.h"
#include "app/data/models/evaluation.h"
#include "app/data/models/evaluation_result.h"
#include "app/data/models/student.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

namespace quillory {

// The homeroom comments as a workbook: one sheet per subject with areas, a row per pupil by number, a
// column per area. Only computes; it reads no provider and writes no file.
class EvaluationXlsxExporter {
public:
    static const QString kContentType;
    static constexpr int kMaxSheetName = 31;
    static constexpr int kMaxCellText = 32767;

    struct Built {
        QByteArray bytes;
        QString fileName;  // "학생평가_[<class tag>_]<yyyy-MM-dd>.xlsx"
    };

    // Throws xlsx::WorkbookError when the workbook cannot be written, naming the subject and pupil of a
    // comment too long for a cell.
    static Built build(const std::optional<ClassInfo>& classInfo, const QDateTime& now,
                       const QList<Evaluation>& plans, const QMap<QString, QList<EvaluationResult>>& results,
                       const QList<Student>& students);

    // A name a workbook accepts for a sheet.
    static QString sanitizeSheetName(const QString& name);
    // The cleaned name, with "_2", "_3", … when it is taken (compared in lower case, "history" reserved);
    // records it in `usedLower`.
    static QString uniqueSheetName(const QString& name, QSet<QString>& usedLower);
};

}  // namespace quillory
