#pragma once

#include "app/data/models/class_info.h"
#include "app/data/models/class_log_entry.h"
#include "platform/core/app_exception.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// The most lines of unit and activity text a printed cell shows.
struct CellLineBudget {
    int unitLines = 2;
    int activityLines = 4;
    friend bool operator==(const CellLineBudget&, const CellLineBudget&) = default;
};

// The line budget of a printed cell `rowHeight` points tall.
CellLineBudget resolveCellLineBudget(double rowHeight);

// The document could not be made: the font is missing or the writer failed.
class ClassLogPdfError : public AppException {
public:
    ClassLogPdfError(const QString& code, const QString& message)
        : AppException(code, message, QStringLiteral("ClassLogPdfError(%1)").arg(code)) {}
};

struct ClassLogPdf {
    QByteArray bytes;
    QString fileName;
};

// The homeroom class log of a date range as a PDF: one A4 page per school week with the class and the
// week above a table of periods by weekdays, and the output time below. Saving is the caller's business.
class ClassLogPdfExporter {
public:
    static const QString kFontFamily;

    // `entries` are the stored records followed by the unsaved ones of empty cells; the first entry of a
    // day and period is printed. Throws when the font is not loaded or the document cannot be written.
    static ClassLogPdf build(const std::optional<ClassInfo>& classInfo, const QDate& start, const QDate& end,
                             const QList<ClassLogEntry>& entries);

    // "<class>_수업일지_<start>~<end>.pdf".
    static QString fileName(const std::optional<ClassInfo>& classInfo, const QDate& start, const QDate& end);
};

}  // namespace quillory
