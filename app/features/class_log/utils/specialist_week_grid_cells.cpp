/*
 * Builds the cells a specialist teacher's week grid draws and sizes the text of a filled cell.
 * buildSpecialistWeekCells indexes the week's records and the timetable by slot once. Then, for
 * each of the kSchoolDays days from monday, it either sets a closed label or asks cellAt for rows
 * 1 to rowCount. cellAt decides each cell's kind and texts, and description turns them into
 * screen-reader text. specialistCellLayout picks a form from the cell's pixel height using the
 * SpecialistCellLines heights.
 */
#include "app/features/class_log/utils/specialist_week_grid_cells.h"

#include "app/features/class_log/utils/class_log_days.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace quillory {

namespace {

// Cap on content lines in the full form, however tall the cell.
constexpr int kMaxContentLines = 4;

QString slotKey(const QDate& day, int period) {
    // The key joins the ISO day and the period with an underscore; buildSpecialistWeekCells and
    // cellAt must build it the same way.
    return QStringLiteral("%1_%2").arg(day.toString(Qt::ISODate)).arg(period);
}

QString closedLabelOf(const DayStatusInfo& status) {
    // Holidays prefer the holiday's name, then the status label, then a fixed fallback. Any other
    // closed day shows its label, or a fixed fallback when that is empty, inside square brackets.
    if (status.status == DayStatus::holiday)
        return status.holidayName.value_or(status.label.value_or(QStringLiteral("공휴일")));
    const QString label = status.label.value_or(QString());
    return QStringLiteral("[%1]").arg(label.isEmpty() ? QStringLiteral("방학") : label);
}

SpecialistWeekCell cellAt(const SpecialistWeekInput& input, const QDate& date, int period,
                          const QHash<QString, SpecialistClassLogEntry>& records,
                          const QHash<QString, SpecialistTimetableEntry>& timetable) {
    SpecialistWeekCell cell;
    cell.date = date;
    cell.period = period;
    const auto record = records.constFind(slotKey(date, period));
    if (record != records.cend())
        cell.record = *record;
    const auto planned = timetable.constFind(SpecialistTimetableEntry::makeId(date.dayOfWeek(), period));
    if (planned != timetable.cend())
        cell.timetableEntry = *planned;
    // Timetable cells above maxPeriods were dropped when indexed, so a period above it without a
    // record is always adhocEmpty.
    if (period > input.maxPeriods && !cell.record) {
        cell.kind = SpecialistCellKind::adhocEmpty;
        return cell;
    }
    if (!cell.record && !cell.timetableEntry) {
        cell.kind = SpecialistCellKind::empty;
        return cell;
    }
    cell.kind = SpecialistCellKind::filled;
    int grade = 0;
    int classNumber = 0;
    // A record wins over the timetable for subject and class even when its subject is empty. Unit
    // and content come only from records, so a timetable-only cell leaves them empty.
    if (cell.record) {
        cell.subject = cell.record->subject;
        grade = cell.record->grade;
        classNumber = cell.record->classNumber;
        cell.unit = cell.record->unit;
        cell.content = cell.record->content;
    } else {
        cell.subject = cell.timetableEntry->subject;
        grade = cell.timetableEntry->grade;
        classNumber = cell.timetableEntry->classNumber;
    }
    cell.colorSubject = cell.subject.isEmpty() ? QStringLiteral("기타") : cell.subject;
    cell.classLabel = input.labeler.compact(grade, classNumber);
    return cell;
}

}  // namespace

QString SpecialistWeekCell::description() const {
    switch (kind) {
        case SpecialistCellKind::adhocEmpty:
            return QStringLiteral("추가");
        case SpecialistCellKind::empty:
            return QStringLiteral("(빈 교시)");
        case SpecialistCellKind::filled:
            break;
    }
    QStringList parts;
    // Empty texts are skipped, so a filled cell with only a subject and class reads as two parts
    // joined by ", ".
    for (const QString& text : {subject, classLabel, unit, content}) {
        if (!text.isEmpty())
            parts.append(text);
    }
    return parts.join(QStringLiteral(", "));
}

QList<SpecialistWeekDay> buildSpecialistWeekCells(const SpecialistWeekInput& input) {
    QHash<QString, SpecialistClassLogEntry> records;
    for (const SpecialistClassLogEntry& record : input.records) {
        const QString key = slotKey(record.date.date(), record.period);
        const auto held = records.constFind(key);
        // Ties in updatedAt keep the record read first, since only a strictly later one replaces
        // it.
        if (held == records.cend() || record.updatedAt > held->updatedAt)
            records.insert(key, record);
    }
    QHash<QString, SpecialistTimetableEntry> timetable;
    for (const SpecialistTimetableEntry& entry : input.timetable) {
        // Timetable entries above maxPeriods are left out here so they never show.
        if (entry.period <= input.maxPeriods)
            timetable.insert(entry.id(), entry);
    }

    QList<SpecialistWeekDay> days;
    for (int offset = 0; offset < kSchoolDays; ++offset) {
        SpecialistWeekDay day;
        day.date = input.monday.addDays(offset);
        // Without a resolver every day is normal.
        const DayStatusInfo status = input.dayStatus ? input.dayStatus(day.date) : DayStatusInfo::normalDay();
        day.status = status.status;
        // Closed days, holiday or vacation, carry a label and no cells; event days still get their
        // cells.
        if (day.isClosed()) {
            day.closedLabel = closedLabelOf(status);
        } else {
            // rowCount can exceed maxPeriods, and the extra rows are then record cells or
            // adhocEmpty.
            for (int period = 1; period <= input.rowCount; ++period)
                day.cells.append(cellAt(input, day.date, period, records, timetable));
        }
        days.append(day);
    }
    return days;
}

SpecialistCellLayout specialistCellLayout(double height, bool hasUnit, bool hasContent) {
    using Lines = SpecialistCellLines;
    // Below 44 pixels only the one-line form fits, and below 60 only the two-line form.
    if (height < 44)
        return {.form = SpecialistCellForm::oneLine};
    if (height < 60)
        return {.form = SpecialistCellForm::twoLines};
    SpecialistCellLayout layout{.form = SpecialistCellForm::full};
    // Worked example: height 100 with unit and content leaves 100 − 16 − 22 − 17 = 45. The unit
    // takes 17, leaving 28, the gap leaves 26, and floor(26.5 / 15.6) gives 1 content line.
    double available = height - 2 * Lines::padding - Lines::subject - Lines::classLabel;
    // The unit needs a cell at least 78 pixels high.
    layout.showsUnit = hasUnit && height >= 78;
    if (layout.showsUnit)
        available -= Lines::gap + Lines::unit;
    if (hasContent) {
        available -= Lines::gap;
        if (available > 0) {
            // Adding 0.5 lets a line that is at most half a pixel short still fit: 31 pixels give
            // floor(31.5 / 15.6) = 2 lines, where 31 / 15.6 alone would give 1.
            const int fitting = static_cast<int>(std::floor((available + 0.5) / Lines::content));
            layout.contentLines = std::clamp(fitting, 0, kMaxContentLines);
        }
    }
    return layout;
}

}  // namespace quillory
