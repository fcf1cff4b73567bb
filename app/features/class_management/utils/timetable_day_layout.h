#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// What one stored cell of a timetable day shows: its subject, the specialist flag and a second line (the
// class of a specialist lesson; empty for none).
struct TimetableSlot {
    QString subject;
    bool specialist = false;
    QString detail;
};

// How one period of a day is drawn.
struct TimetableCellLook {
    static constexpr int kRadius = 12;

    bool filled = false;
    QString subject;
    QString detail;
    bool joinsAbove = false;
    bool joinsBelow = false;
    bool showsLabel = false;  // the first cell of a run carries the text
    int labelInset = 4;       // left inset of the label: wider beside an accent bar
    bool accentBar = false;   // every cell of a run of two or more
    bool badge = false;       // "전담" on the first cell of a run whose own entry has the flag

    int topRadius() const { return joinsAbove ? 0 : kRadius; }
    int bottomRadius() const { return joinsBelow ? 0 : kRadius; }
    bool operator==(const TimetableCellLook&) const = default;
};

// The looks of one day's periods from 1 up, one per slot given (none for an empty period). With
// `mergeRuns`, adjacent periods whose subjects are exactly equal form one block; the flags play no part.
QList<TimetableCellLook> layoutTimetableDay(const QList<std::optional<TimetableSlot>>& periods,
                                            bool mergeRuns);

}  // namespace quillory
