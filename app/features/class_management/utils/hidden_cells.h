#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace quillory {

// A timetable cell as far as counting hidden cells needs it; both timetables are reduced to it.
struct PeriodCell {
    int period = 0;
    QString subject;

    friend bool operator==(const PeriodCell&, const PeriodCell&) = default;
};

// Semester (1, 2) -> that semester's cells.
using CellsBySemester = QMap<int, QList<PeriodCell>>;
// Semester -> the number of its hidden cells; every semester of the input has an entry, zeros too.
using HiddenCounts = QMap<int, int>;

// The filled cells (subject not blank) a lower maximum hides: newMax < period <= oldMax.
int countHiddenTimetableCells(const QList<PeriodCell>& cells, int newMax, int oldMax);
HiddenCounts countHiddenBySemester(const CellsBySemester& cells, int newMax, int oldMax);
int totalOf(const HiddenCounts& counts);

// "7~8교시 시간표 5칸(1학기 3칸 · 2학기 2칸)이 화면에서 숨겨져요. 지워지지는 않아요"
QString hiddenCellsWarningText(const HiddenCounts& counts, int total, int newMax, int oldMax);

}  // namespace quillory
