/*
 * Counts the filled timetable cells that a lower period maximum hides, per semester and in total,
 * and words the warning; countHiddenBySemester feeds both totalOf and hiddenCellsWarningText.
 */
#include "app/features/class_management/utils/hidden_cells.h"

#include <QStringList>

namespace quillory {

int countHiddenTimetableCells(const QList<PeriodCell>& cells, int newMax, int oldMax) {
    int hidden = 0;
    for (const PeriodCell& cell : cells) {
        // Whitespace-only subjects count as empty; when newMax is not below oldMax, no period
        // qualifies and the count is 0.
        if (cell.period > newMax && cell.period <= oldMax && !cell.subject.trimmed().isEmpty())
            ++hidden;
    }
    return hidden;
}

HiddenCounts countHiddenBySemester(const CellsBySemester& cells, int newMax, int oldMax) {
    HiddenCounts counts;
    for (auto semester = cells.cbegin(); semester != cells.cend(); ++semester)
        counts.insert(semester.key(), countHiddenTimetableCells(semester.value(), newMax, oldMax));
    return counts;
}

int totalOf(const HiddenCounts& counts) {
    int total = 0;
    for (const int count : counts)
        total += count;
    return total;
}

QString hiddenCellsWarningText(const HiddenCounts& counts, int total, int newMax, int oldMax) {
    // A single hidden period is named alone, e.g. newMax 7 and oldMax 8 give period 8; otherwise a
    // range is shown, e.g. 6 and 8 give 7~8.
    const QString range = newMax + 1 == oldMax ? QStringLiteral("%1교시").arg(oldMax)
                                               : QStringLiteral("%1~%2교시").arg(newMax + 1).arg(oldMax);
    QList<int> filled;
    for (auto semester = counts.cbegin(); semester != counts.cend(); ++semester) {
        if (semester.value() > 0)
            filled.append(semester.key());
    }
    QString detail;
    // With one semester holding hidden cells only its number is shown; several list each count;
    // none leaves no bracket.
    if (filled.size() == 1) {
        detail = QStringLiteral("(%1학기)").arg(filled.first());
    } else if (filled.size() > 1) {
        QStringList parts;
        for (const int semester : filled)
            parts.append(QStringLiteral("%1학기 %2칸").arg(semester).arg(counts.value(semester)));
        detail = QStringLiteral("(") + parts.join(QStringLiteral(" · ")) + QStringLiteral(")");
    }
    return QStringLiteral("%1 시간표 %2칸%3이 화면에서 숨겨져요. 지워지지는 않아요")
        .arg(range)
        .arg(total)
        .arg(detail);
}

}  // namespace quillory
