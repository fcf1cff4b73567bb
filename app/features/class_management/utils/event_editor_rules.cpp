/*
 * Computes what the school event editor saves, apart from its widgets: a timetable map by weekday
 * and period, each period's subject choices, which periods get a detail, and the finished
 * SchoolEvent. editedSchoolEvent ties these together, using eventPeriodsToSave for the periods,
 * timetableSubjectAt to mark each detail's source, and preserveHiddenPeriodDetails to keep details
 * for periods the editor does not show.
 */
#include "app/features/class_management/utils/event_editor_rules.h"

#include <QSet>

#include <algorithm>

namespace quillory {

namespace {

// Key for one weekday and period, e.g. weekday 3, period 2 gives "3_2"; both the map builder and
// the lookup use it, so they always agree.
QString placeKey(int weekday, int period) {
    return QStringLiteral("%1_%2").arg(weekday).arg(period);
}

}  // namespace

EventTimetableMap eventTimetableMap(const QList<TimetableEntry>& cells, int periodLimit) {
    EventTimetableMap map;
    for (const TimetableEntry& cell : cells) {
        // Cells past periodLimit never enter the map, so they are never looked up or offered.
        if (cell.period <= periodLimit)
            map.insert(placeKey(cell.weekday, cell.period), cell.subject);
    }
    return map;
}

std::optional<QString> timetableSubjectAt(const EventTimetableMap& map, int weekday, int period) {
    const auto found = map.constFind(placeKey(weekday, period));
    if (found == map.constEnd())
        return std::nullopt;
    return *found;
}

QStringList timetableSubjects(const EventTimetableMap& map, int periods) {
    QStringList subjects;
    for (int weekday = 1; weekday <= 5; ++weekday) {
        for (int period = 1; period <= periods; ++period) {
            if (const std::optional<QString> subject = timetableSubjectAt(map, weekday, period))
                subjects.append(*subject);
        }
    }
    return subjects;
}

QStringList eventSubjectOptions(const QStringList& extraSubjects,
                                const std::optional<QString>& currentSubject,
                                const QStringList& timetableSubjects) {
    QStringList all = timetableSubjects + extraSubjects;
    if (currentSubject)
        all.append(*currentSubject);
    QStringList options;
    QSet<QString> seen;
    for (const QString& subject : all) {
        // Blank subjects are skipped; duplicates are compared exactly, so "Math" and "math" both
        // stay.
        if (subject.trimmed().isEmpty() || seen.contains(subject))
            continue;
        seen.insert(subject);
        options.append(subject);
    }
    return options;
}

QList<int> eventPeriodsToSave(const EventPeriodInputs& inputs, int periods, const QString& scope) {
    QList<int> taken;
    // Periods above the eight input slots are never read, even when periods is larger.
    for (int period = 1; period <= std::min(periods, kEventPeriodSlots); ++period) {
        const int slot = period - 1;
        const bool hasSubject = inputs.subjects[slot] && !inputs.subjects[slot]->isEmpty();
        const bool hasContent = !inputs.contents[slot].trimmed().isEmpty();
        // A ticked period always counts; an unticked one counts only for scope "allDay" when it
        // has a subject or content, e.g. an unticked period with content " x " is saved for allDay
        // but not for any other scope.
        if (inputs.ticked[slot] || (scope == QStringLiteral("allDay") && (hasSubject || hasContent)))
            taken.append(period);
    }
    return taken;
}

QList<EventPeriodDetail> preserveHiddenPeriodDetails(const QList<EventPeriodDetail>& newDetails, int periods,
                                                     const QList<EventPeriodDetail>& editedDetails,
                                                     const QString& title) {
    QList<EventPeriodDetail> details;
    for (const EventPeriodDetail& detail : newDetails) {
        if (detail.period <= periods)
            details.append(detail);
    }
    // Details beyond the shown periods come from the edited event and take the new title, so a
    // rename reaches them as well.
    for (EventPeriodDetail detail : editedDetails) {
        if (detail.period > periods) {
            detail.title = title;
            details.append(detail);
        }
    }
    std::stable_sort(
        details.begin(), details.end(),
        [](const EventPeriodDetail& a, const EventPeriodDetail& b) { return a.period < b.period; });
    return details;
}

SchoolEvent editedSchoolEvent(const std::optional<SchoolEvent>& edited, const QDate& day,
                              const QString& title, const QString& scope, const EventPeriodInputs& inputs,
                              int periods, const EventTimetableMap& timetable) {
    QList<EventPeriodDetail> details;
    for (const int period : eventPeriodsToSave(inputs, periods, scope)) {
        const int slot = period - 1;
        EventPeriodDetail detail;
        detail.period = period;
        detail.subject = inputs.subjects[slot];
        detail.title = title;
        const QString content = inputs.contents[slot].trimmed();
        detail.activityContent = content.isEmpty() ? std::nullopt : std::optional(content);
        // dayOfWeek numbers Monday as 1, matching the map's weekdays; a weekend day finds nothing,
        // so its details are marked manual.
        const std::optional<QString> planned = timetableSubjectAt(timetable, day.dayOfWeek(), period);
        detail.sourceType =
            planned && detail.subject == planned ? QStringLiteral("timetable") : QStringLiteral("manual");
        details.append(detail);
    }

    SchoolEvent event;
    if (edited) {
        event = *edited;
        // Keeps the event's length: moving the first day two days later moves the end date two
        // days later as well.
        if (event.endDate)
            event.endDate = event.endDate->addDays(edited->date.daysTo(day));
    } else {
        event.category = QStringLiteral("행사");
        event.affectsHours = true;
    }
    // An edited event whose id is empty also gets one built from its day and title.
    if (event.id.isEmpty())
        event.id = SchoolEvent::buildId(day, title);
    event.title = title;
    event.date = day;
    event.scope = scope;
    event.periodDetails = preserveHiddenPeriodDetails(
        details, periods, edited ? edited->periodDetails : QList<EventPeriodDetail>(), title);
    return event;
}

}  // namespace quillory
