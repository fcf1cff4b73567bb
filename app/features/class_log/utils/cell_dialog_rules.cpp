/*
 * Decides what the homeroom cell dialog shows for one day and period: its starting values, a
 * banner about a special day, and whether "수업 안 함" is offered. The rules weigh an existing record,
 * the timetable cell, and the day's status and covering events. Periods beyond the class's count
 * get no timetable entry, no banner and no not-taught choice.
 */
#include "app/features/class_log/utils/cell_dialog_rules.h"

namespace quillory {

namespace {

// An event covers a period only through a period detail with that number; an event without details
// covers no single period here.
bool eventCoversPeriod(const SchoolEvent& event, int period) {
    for (const EventPeriodDetail& detail : event.periodDetails) {
        if (detail.period == period)
            return true;
    }
    return false;
}

bool isAllDay(const SchoolEvent& event) {
    return event.scope == QStringLiteral("allDay");
}

}  // namespace

std::optional<TimetableEntry> ClassLogCellRequest::timetableEntry() const {
    // Ad hoc periods lie past the timetable's range, so they never take a timetable subject.
    if (isAdhocPeriod())
        return std::nullopt;
    // The first match wins when the timetable lists the same weekday and period twice.
    for (const TimetableEntry& entry : timetable) {
        if (entry.weekday == date.dayOfWeek() && entry.period == period)
            return entry;
    }
    return std::nullopt;
}

CellDialogStart cellDialogStart(const ClassLogCellRequest& request, const QStringList& subjects) {
    CellDialogStart start;
    start.startPeriod = request.period;
    start.endPeriod = request.period;
    // A record comes first, restoring its range when given; a cleared record falls through to the
    // timetable as if there were none.
    if (request.hasRecord()) {
        const ClassLogEntry& record = *request.existing;
        start.startPeriod = request.rangeStart.value_or(request.period);
        start.endPeriod = request.rangeEnd.value_or(request.period);
        start.subject = record.subject;
        start.unit = record.unit;
        start.activity = record.activity;
        start.isSpecialistTime = record.isSpecialistTime;
        return start;
    }
    if (const std::optional<TimetableEntry> planned = request.timetableEntry()) {
        start.subject = planned->subject;
        start.isSpecialistTime = planned->isSpecialist;
        return start;
    }
    // With no record and no timetable cell, the first listed subject is used, or an empty string
    // when the list is empty.
    start.subject = subjects.value(0);
    start.subjectFromList = true;
    return start;
}

std::optional<QString> dayBannerText(const ClassLogCellRequest& request, const DayStatusInfo& day) {
    if (request.isAdhocPeriod() || day.status == DayStatus::normal)
        return std::nullopt;
    const QString label = day.label.value_or(QString());
    if (day.status == DayStatus::holiday || day.status == DayStatus::vacation)
        return QStringLiteral("이 날은 %1입니다 — 시수 통계에 포함되지 않습니다").arg(label);
    for (const SchoolEvent& event : day.events) {
        // On an event day, e.g. one detailing periods 3 and 4, the banner shows in period 3 but
        // not in period 5, unless the event is all-day without details.
        if ((isAllDay(event) && event.periodDetails.isEmpty()) || eventCoversPeriod(event, request.period))
            return QStringLiteral("이 날은 %1입니다 — 입력하면 시수에 포함됩니다").arg(label);
    }
    return std::nullopt;
}

bool offersNotTaught(const ClassLogCellRequest& request, const DayStatusInfo& day) {
    if (request.isAdhocPeriod() || request.isCleared())
        return false;
    // Anything recorded or planned can be marked as not taught; otherwise only event days qualify.
    if (request.hasRecord() || request.timetableEntry())
        return true;
    if (day.status != DayStatus::event)
        return false;
    for (const SchoolEvent& event : day.events) {
        // Unlike the banner, any all-day event qualifies here, even one that lists period details.
        if (isAllDay(event) || eventCoversPeriod(event, request.period))
            return true;
    }
    return false;
}

QString periodsText(int start, int end) {
    return start == end ? QStringLiteral("%1교시").arg(start)
                        : QStringLiteral("%1~%2교시").arg(start).arg(end);
}

}  // namespace quillory
