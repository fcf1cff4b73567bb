#pragma once

#include "app/data/models/specialist_class_labeler.h"
#include "app/data/models/specialist_class_log_entry.h"
#include "app/data/models/specialist_timetable_entry.h"
#include "app/features/class_log/utils/day_status.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace quillory {

enum class SpecialistCellKind {
    adhocEmpty,  // a period above the periods per day without a record
    empty,       // neither a timetable cell nor a record
    filled,
};

// One period of the specialist teacher's week: what is drawn, and what a tap hands to the cell dialog.
struct SpecialistWeekCell {
    SpecialistCellKind kind = SpecialistCellKind::empty;
    QDate date;
    int period = 1;
    std::optional<SpecialistTimetableEntry> timetableEntry;
    std::optional<SpecialistClassLogEntry> record;
    QString subject;       // the record's (even empty), else the timetable's
    QString colorSubject;  // whose colours fill the cell: "기타" for an empty subject
    QString classLabel;    // compact
    QString unit;
    QString content;

    bool isRecorded() const { return record.has_value(); }
    // The cell's texts for screen readers.
    QString description() const;
};

struct SpecialistWeekDay {
    QDate date;
    DayStatus status = DayStatus::normal;
    QString closedLabel;
    QList<SpecialistWeekCell> cells;
    bool isClosed() const { return status == DayStatus::holiday || status == DayStatus::vacation; }
};

struct SpecialistWeekInput {
    QDate monday;
    QList<SpecialistClassLogEntry> records;     // the week's records
    QList<SpecialistTimetableEntry> timetable;  // the semester's timetable
    int maxPeriods = 6;
    int rowCount = 6;
    DayStatusResolver dayStatus;
    SpecialistClassLabeler labeler;
};

// The five school days of the week. One record per day and period: the latest updatedAt wins, on equal
// times the first read. Timetable cells above the periods per day never show.
QList<SpecialistWeekDay> buildSpecialistWeekCells(const SpecialistWeekInput& input);

// How much of a filled cell fits in its height.
enum class SpecialistCellForm {
    oneLine,   // "<subject> · <class>"
    twoLines,  // the subject above the class
    full,      // subject, class, then unit and content as they fit
};

struct SpecialistCellLayout {
    SpecialistCellForm form = SpecialistCellForm::oneLine;
    bool showsUnit = false;
    int contentLines = 0;  // 0 to 4
};

// Line heights of the full form, in pixels.
struct SpecialistCellLines {
    static constexpr double padding = 8;
    static constexpr double subject = 22;
    static constexpr double classLabel = 17;
    static constexpr double unit = 15;
    static constexpr double content = 15.6;
    static constexpr double gap = 2;
};

SpecialistCellLayout specialistCellLayout(double height, bool hasUnit, bool hasContent);

}  // namespace quillory
