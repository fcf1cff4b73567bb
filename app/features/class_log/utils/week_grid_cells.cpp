/*
 * Builds the cells of a homeroom week grid from the week's records, the timetable and each day's
 * status. buildWeekGridCells indexes records and timetable entries by slot. Then, for each of the
 * kSchoolDays days from monday, it either sets a closed label or runs a DayBuilder over rows 1 to
 * rowCount. DayBuilder::cell layers each cell from its record, the day's event details and the
 * timetable, and links it to neighbouring periods of the same lesson through joins and rangeOf.
 * description turns a finished cell into screen-reader text.
 */
#include "app/features/class_log/utils/week_grid_cells.h"

#include "app/features/class_log/utils/class_log_days.h"

#include <QHash>

#include <algorithm>

namespace quillory {

namespace {

QString recordKey(const QDate& day, int period) {
    return QStringLiteral("%1_%2").arg(day.toString(Qt::ISODate)).arg(period);
}

bool sameLesson(const ClassLogEntry& a, const ClassLogEntry& b) {
    // Two records are the same lesson when subject, unit and activity all match; other fields are
    // ignored.
    return a.subject == b.subject && a.unit == b.unit && a.activity == b.activity;
}

bool takesPeriod(const SchoolEvent& event, int period) {
    // An all-day event takes every period; any other event takes only the periods its details
    // name.
    if (event.scope == QStringLiteral("allDay"))
        return true;
    return std::any_of(event.periodDetails.cbegin(), event.periodDetails.cend(),
                       [period](const EventPeriodDetail& detail) { return detail.period == period; });
}

bool isEventPeriodAt(const DayStatusInfo& day, int period, int maxPeriods) {
    // Only event-status days have event periods, and only within 1 to maxPeriods.
    if (day.status != DayStatus::event || period < 1 || period > maxPeriods)
        return false;
    return std::any_of(day.events.cbegin(), day.events.cend(),
                       [period](const SchoolEvent& event) { return takesPeriod(event, period); });
}

// The title of the first event taking the period: a campaign that runs beside the lessons and began
// earlier does not name an all-day event's periods.
QString titleOfEventAt(const DayStatusInfo& day, int period) {
    const auto found =
        std::find_if(day.events.cbegin(), day.events.cend(),
                     [period](const SchoolEvent& event) { return takesPeriod(event, period); });
    return found == day.events.cend() ? QString() : found->title;
}

std::optional<EventPeriodDetail> eventDetailAt(const DayStatusInfo& day, int period) {
    // Returns the first detail for the period in event order, whatever the event's scope.
    for (const SchoolEvent& event : day.events) {
        for (const EventPeriodDetail& detail : event.periodDetails) {
            if (detail.period == period)
                return detail;
        }
    }
    return std::nullopt;
}

// Holds references to the input and both indexes, which must outlive it; each builder serves one
// day.
class DayBuilder {
public:
    DayBuilder(const WeekGridInput& input, const QHash<QString, ClassLogEntry>& records,
               const QHash<QString, TimetableEntry>& timetable, const QDate& date, DayStatusInfo status)
        : input_(input), records_(records), timetable_(timetable), date_(date), status_(std::move(status)) {}

    WeekGridCell cell(int period) const {
        WeekGridCell cell;
        cell.date = date_;
        cell.period = period;
        cell.record = recordAt(period);
        // The range is worked out for any record, cleared or not.
        if (cell.record)
            cell.range = rangeOf(*cell.record, period);
        // A cleared record makes the cell cleared before the maxPeriods check, so this applies
        // even above maxPeriods.
        if (cell.record && cell.record->isCleared) {
            cell.kind = WeekCellKind::cleared;
            return cell;
        }
        if (period > input_.maxPeriods && !cell.record) {
            cell.kind = WeekCellKind::adhocEmpty;
            return cell;
        }
        const std::optional<TimetableEntry> planned = plannedAt(period);
        cell.eventPeriod = isEventPeriodAt(status_, period, input_.maxPeriods);
        std::optional<EventPeriodDetail> detail;
        // An event period's title comes from its detail when that has one, else from the first
        // event taking the period.
        if (cell.eventPeriod) {
            detail = eventDetailAt(status_, period);
            cell.eventTitle =
                detail && !detail->title.isEmpty() ? detail->title : titleOfEventAt(status_, period);
        }
        // Subject priority: an event detail's non-empty subject, then the record's, then the
        // timetable's.
        if (detail && !detail->subject.value_or(QString()).isEmpty())
            cell.subject = *detail->subject;
        else if (cell.record)
            cell.subject = cell.record->subject;
        else if (planned)
            cell.subject = planned->subject;

        // Event periods and empty cells never join neighbours. With timetable math in periods 2
        // and 3 and no records, period 2 joins down and period 3 joins up.
        if (!cell.eventPeriod && !cell.subject.isEmpty()) {
            cell.joinsUp = period <= input_.maxPeriods && joins(cell, period - 1);
            cell.joinsDown = period < input_.maxPeriods && joins(cell, period + 1);
        }
        // Only the top cell of a joined run shows content, so in the example above only period 2
        // does.
        cell.showsContent = !cell.subject.isEmpty() && !cell.joinsUp;
        if (cell.subject.isEmpty())
            cell.fill = WeekCellFill::surface;
        else
            cell.fill = cell.record || cell.eventPeriod ? WeekCellFill::recorded : WeekCellFill::planned;
        // Text reads as planned only when nothing is recorded and no event holds the period.
        cell.plannedText = !cell.record && !cell.eventPeriod;

        if (cell.eventPeriod) {
            const QString content = detail ? detail->activityContent.value_or(QString()) : QString();
            // In an event period the detail's activity content takes the unit's place, falling
            // back to the record's unit, and the activity stays empty.
            cell.unit = !content.isEmpty() ? content : cell.record ? cell.record->unit : QString();
        } else if (cell.record) {
            cell.unit = cell.record->unit;
            cell.activity = cell.record->activity;
        }
        // The record's specialist flag wins over the timetable's; the mark shows only where
        // content shows, and never in an event period.
        const bool specialist =
            cell.record ? cell.record->isSpecialistTime : planned && planned->isSpecialist;
        cell.specialistMark = cell.showsContent && !cell.eventPeriod && specialist;
        return cell;
    }

private:
    std::optional<ClassLogEntry> recordAt(int period) const {
        // Records in rows beyond rowCount are hidden from the cell itself but still seen by
        // storedAt.
        if (period < 1 || period > input_.rowCount)
            return std::nullopt;
        const auto found = records_.constFind(recordKey(date_, period));
        return found == records_.cend() ? std::nullopt : std::optional<ClassLogEntry>(*found);
    }

    // Any record of the day, whatever the row count: the range looks at the records only.
    std::optional<ClassLogEntry> storedAt(int period) const {
        const auto found = records_.constFind(recordKey(date_, period));
        return found == records_.cend() ? std::nullopt : std::optional<ClassLogEntry>(*found);
    }

    std::optional<TimetableEntry> plannedAt(int period) const {
        if (period < 1 || period > input_.maxPeriods)
            return std::nullopt;
        const auto found = timetable_.constFind(TimetableEntry::buildId(date_.dayOfWeek(), period));
        return found == timetable_.cend() ? std::nullopt : std::optional<TimetableEntry>(*found);
    }

    // Whether the cell continues into `neighbour`'s period (above or below).
    bool joins(const WeekGridCell& cell, int neighbour) const {
        // Joining stops at the periods per day and at event periods.
        if (neighbour < 1 || neighbour > input_.maxPeriods)
            return false;
        if (isEventPeriodAt(status_, neighbour, input_.maxPeriods))
            return false;
        const std::optional<ClassLogEntry> other = recordAt(neighbour);
        // A recorded cell joins only a non-cleared neighbour record of the same lesson. A planned
        // cell joins only a neighbour without a record whose timetable subject equals the cell's.
        if (cell.record)
            return other && !other->isCleared && sameLesson(*other, *cell.record);
        const std::optional<TimetableEntry> planned = plannedAt(neighbour);
        return !other && planned && planned->subject == cell.subject;
    }

    std::pair<int, int> rangeOf(const ClassLogEntry& record, int period) const {
        // A cleared record, or one above maxPeriods, spans only its own period.
        if (record.isCleared || period > input_.maxPeriods)
            return {period, period};
        const auto matches = [&](int other) {
            const std::optional<ClassLogEntry> found = storedAt(other);
            return found && !found->isCleared && sameLesson(*found, record);
        };
        // Walks up and down over stored records of the same lesson, stopping at period 1 and at
        // maxPeriods; event periods are not checked here. Same-lesson records in periods 1 to 3
        // give {1, 3} for any of them.
        int start = period;
        while (start > 1 && matches(start - 1))
            --start;
        int end = period;
        while (end < input_.maxPeriods && matches(end + 1))
            ++end;
        return {start, end};
    }

    const WeekGridInput& input_;
    const QHash<QString, ClassLogEntry>& records_;
    const QHash<QString, TimetableEntry>& timetable_;
    QDate date_;
    DayStatusInfo status_;
};

}  // namespace

QString WeekGridCell::description() const {
    switch (kind) {
        case WeekCellKind::cleared:
            return QStringLiteral("수업 안 함");
        case WeekCellKind::adhocEmpty:
            return QStringLiteral("추가");
        case WeekCellKind::lesson:
            break;
    }
    // A lesson cell without a subject reads as an empty period.
    if (subject.isEmpty())
        return QStringLiteral("(빈 교시)");
    QStringList parts{subject};
    for (const QString& text : {eventTitle, unit, activity}) {
        if (!text.isEmpty())
            parts.append(text);
    }
    return parts.join(QStringLiteral(", "));
}

QList<WeekGridDay> buildWeekGridCells(const WeekGridInput& input) {
    QHash<QString, ClassLogEntry> records;
    for (const ClassLogEntry& record : input.records)
        records.insert(recordKey(record.date.date(), record.period), record);
    QHash<QString, TimetableEntry> timetable;
    for (const TimetableEntry& entry : input.timetable) {
        // Entries above maxPeriods are dropped. The key is built with buildId from the entry's
        // weekday, matching plannedAt's lookup by the date's dayOfWeek.
        if (entry.period <= input.maxPeriods)
            timetable.insert(TimetableEntry::buildId(entry.weekday, entry.period), entry);
    }

    QList<WeekGridDay> days;
    for (int offset = 0; offset < kSchoolDays; ++offset) {
        WeekGridDay day;
        day.date = input.monday.addDays(offset);
        const DayStatusInfo status = input.dayStatus ? input.dayStatus(day.date) : DayStatusInfo::normalDay();
        day.status = status.status;
        if (status.status == DayStatus::holiday) {
            // Holiday labels fall back from the holiday's name to the status label to a fixed
            // text; vacation days use the status label as it is, empty when missing.
            day.closedLabel = status.holidayName.value_or(status.label.value_or(QStringLiteral("공휴일")));
        } else if (status.status == DayStatus::vacation) {
            day.closedLabel = status.label.value_or(QString());
        } else {
            // Any day that is neither a holiday nor a vacation gets rowCount cells; event handling
            // happens per period inside DayBuilder.
            const DayBuilder builder(input, records, timetable, day.date, status);
            for (int period = 1; period <= input.rowCount; ++period)
                day.cells.append(builder.cell(period));
        }
        days.append(day);
    }
    return days;
}

}  // namespace quillory
