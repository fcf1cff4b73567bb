#include "app/features/demo/data/demo_year_builder.h"

#include "app/core/utils/holiday_lookup.h"
#include "app/core/utils/stored_fields.h"
#include "app/data/models/anecdotal_record.h"
#include "app/data/models/attendance_month.h"
#include "app/data/models/class_info.h"
#include "app/data/models/class_log_entry.h"
#include "app/data/models/custom_holiday.h"
#include "app/data/models/evaluation.h"
#include "app/data/models/evaluation_result.h"
#include "app/data/models/local_schedule.h"
#include "app/data/models/school_event.h"
#include "app/data/models/school_settings.h"
#include "app/data/models/semester_hours_target.h"
#include "app/data/models/semester_settings.h"
#include "app/data/models/semester_task.h"
#include "app/data/models/student.h"
#include "app/data/models/submission_item.h"
#include "app/data/models/timetable_entry.h"
#include "app/data/models/todo_item.h"
#include "app/data/models/work_log_entry.h"
#include "app/data/repositories/local_event_repository.h"
#include "app/features/demo/data/demo_data_reader.h"

#include <QJsonDocument>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace quillory {
namespace {

// Weekdays 1 to 5 as QDate::dayOfWeek counts them, which means Monday to Friday; the timetable
// must have exactly this many day lists.
constexpr int kWeekdays = 5;
// Class logs are written only for the school days of this many most recent school weeks.
constexpr int kLessonWeeks = 5;

QDateTime midnight(const QDate& day) {
    return day.startOfDay();
}

QDateTime at(const QDate& day, int hour, int minute = 0) {
    return QDateTime(day, QTime(hour, minute));
}

// The building of one data set: the file's content, the school year and its school days.
class Builder {
public:
    Builder(const DemoDataObject& root, const QDate& anchor)
        : root_(root), anchor_(anchor), year_(schoolYearOf(anchor)) {}

    // Steps run in dependency order (see the overview); reordering them would make school-day and
    // pupil lookups run on empty state.
    DemoYear build() {
        // documents is left empty here and filled only after every step has appended to
        // documents_.
        DemoYear result{
            root_.integer(QStringLiteral("version")), year_, DemoYearBuilder::weekOf(anchor_), {}};
        readStudents();
        readCalendar();
        addSettings();
        addClass();
        addTimetableAndLogs();
        addAttendance();
        addEvents();
        addPlanner();
        addSubmissions();
        addRecords();
        addEvaluations();
        addOwnCalendar();
        result.documents = std::move(documents_);
        return result;
    }

private:
    QDate day(const DemoDataObject& object, const QString& field) const {
        return dayInSchoolYear(object.text(field), year_, object.where() + QLatin1Char('.') + field);
    }

    // A day counted from the anchor day, kept inside the school year.
    QDate anchorDay(int offset) const { return std::clamp(anchor_.addDays(offset), yearStart_, yearEnd_); }

    // Documents keep the order of the add() calls.
    void add(const QString& path, const QVariantMap& fields) { documents_.append({path, fields}); }

    QString studentId(const DemoDataObject& object) const {
        return studentIdOf(object.integer(QStringLiteral("number")), object, QStringLiteral("number"));
    }

    // A number that no pupil holds fails on the given field of the given object, so the error
    // names the referring item.
    QString studentIdOf(int number, const DemoDataObject& object, const QString& field) const {
        if (!studentIds_.contains(number))
            object.fail(field, QStringLiteral("names no pupil"));
        return studentIds_.value(number);
    }

    // The day `day` of the month `monthsAfter` months after the anchor day's, kept inside that month.
    QDate dayOfMonthAfter(const DemoDataObject& object) const {
        // Only this month and the next are allowed.
        const int monthsAfter = object.integer(QStringLiteral("monthsAfter"));
        if (monthsAfter < 0 || monthsAfter > 1)
            object.fail(QStringLiteral("monthsAfter"), QStringLiteral("is not 0 or 1"));
        const QDate month = QDate(anchor_.year(), anchor_.month(), 1).addMonths(monthsAfter);
        const int dayNumber = object.integer(QStringLiteral("day"));
        if (dayNumber < 1 || dayNumber > 31)
            object.fail(QStringLiteral("day"), QStringLiteral("is no day of a month"));
        // The day is clamped to the month's length: an anchor in January 2025 with monthsAfter 1
        // and day 31 gives 2025-02-28.
        return month.addDays(std::min(dayNumber, month.daysInMonth()) - 1);
    }

    QDateTime timeOn(const QDate& day, const DemoDataObject& object, const QString& field) const {
        const QTime time = QTime::fromString(object.text(field), QStringLiteral("HH:mm"));
        if (!time.isValid())
            object.fail(field, QStringLiteral("is no time of day (HH:mm)"));
        return QDateTime(day, time);
    }

    // The creation moment of a planner item; distinct moments keep the order the file gives.
    QDateTime createdAt(const DemoDataObject& item) {
        // Each call moves one minute later, so items created on the same day still sort in file
        // order; created_ is incremented after use, and the ids taken afterwards are therefore
        // 1-based.
        return at(anchorDay(-item.integer(QStringLiteral("createdDaysBefore"))), 8).addSecs(60 * created_++);
    }

    // The school day `n` school days before the anchor day (0: the latest, the anchor day itself when it is
    // one), or none when the year has not had that many.
    std::optional<QDate> schoolDayBefore(const DemoDataObject& object) const {
        // lessonDays_ is ascending, so n counts back from its last entry: with 10 lesson days, n =
        // 0 gives the tenth and n = 9 the first.
        const int n = object.integer(QStringLiteral("schoolDaysBefore"));
        if (n < 0)
            object.fail(QStringLiteral("schoolDaysBefore"), QStringLiteral("is negative"));
        // Days beyond the collected lesson weeks give none, and callers skip those items silently.
        if (n >= lessonDays_.size())
            return std::nullopt;
        return lessonDays_[lessonDays_.size() - 1 - n];
    }

    // The school day `n` school days after the anchor day (before it for a negative `n`; the latest school
    // day up to the anchor day for 0), or none when the school year has no such day.
    std::optional<QDate> schoolDayAfter(int n) const {
        // Zero and negative values reuse lessonDays_: n = -2 gives the third-last lesson day.
        if (n <= 0)
            return -n < lessonDays_.size() ? std::optional(lessonDays_[lessonDays_.size() - 1 + n])
                                           : std::nullopt;
        // Positive values walk forward day by day from the day after the anchor up to the year's
        // end, because lessonDays_ stops at the anchor. With n = 2 the result is the second school
        // day after it.
        for (QDate d = anchor_.addDays(1); d <= yearEnd_; d = d.addDays(1)) {
            if (isSchoolDay(d) && --n == 0)
                return d;
        }
        return std::nullopt;
    }

    bool isSchoolDay(const QDate& day) const {
        // The result depends on semesters_ and holidays_, so it means something only after
        // readCalendar has set them; days outside both semesters or in a vacation or holiday are
        // excluded.
        return day.dayOfWeek() <= kWeekdays && day >= semesters_.semester1Start.date() &&
               day <= semesters_.semester2End.date() && !semesters_.isVacation(midnight(day)) &&
               !isHolidayMerged(day, holidays_);
    }

    // classInfo is read here for grade and class number because pupils are built before addClass
    // runs.
    void readStudents() {
        const auto students = root_.objects(QStringLiteral("students"), {"number", "name", "gender"});
        const DemoDataObject classInfo =
            root_.object(QStringLiteral("classInfo"), {"grade", "classNumber", "maxPeriods"});
        for (const DemoDataObject& pupil : students) {
            Student student{.name = pupil.text(QStringLiteral("name")),
                            .grade = classInfo.integer(QStringLiteral("grade")),
                            .classNumber = classInfo.integer(QStringLiteral("classNumber")),
                            .number = pupil.integer(QStringLiteral("number")),
                            .gender = pupil.text(QStringLiteral("gender"))};
            // Pupil numbers must be unique, because they key studentIds_ and the document ids.
            if (studentIds_.contains(student.number))
                pupil.fail(QStringLiteral("number"), QStringLiteral("is taken by another pupil"));
            if (student.gender != QLatin1String("M") && student.gender != QLatin1String("F"))
                pupil.fail(QStringLiteral("gender"), QStringLiteral("is not M or F"));
            // The number is zero-padded to two digits, so pupil 7 becomes "student_07" and pupil
            // 123 becomes "student_123".
            student.id = QStringLiteral("student_%1").arg(student.number, 2, 10, QLatin1Char('0'));
            studentIds_.insert(student.number, student.id);
            add(QStringLiteral("students/") + student.id, student.toFirestore());
        }
    }

    void readCalendar() {
        yearStart_ = QDate(year_, 3, 1);
        // The last day of February: for the 2024 year this is 2025-02-28, or the 29th in a leap
        // year.
        yearEnd_ = QDate(year_ + 1, 3, 1).addDays(-1);
        const DemoDataObject semesters = root_.object(
            QStringLiteral("semesters"),
            {"semester1Start", "semester1End", "semester2Start", "semester2End", "extraVacations"});
        semesters_.academicYear = year_;
        // Each semester boundary goes through dayInSchoolYear, so "02-20" lands in the following
        // calendar year.
        semesters_.semester1Start = midnight(day(semesters, QStringLiteral("semester1Start")));
        semesters_.semester1End = midnight(day(semesters, QStringLiteral("semester1End")));
        semesters_.semester2Start = midnight(day(semesters, QStringLiteral("semester2Start")));
        semesters_.semester2End = midnight(day(semesters, QStringLiteral("semester2End")));
        for (const DemoDataObject& vacation :
             semesters.objects(QStringLiteral("extraVacations"), {"start", "end", "label"})) {
            semesters_.extraVacations.append(DateRange{midnight(day(vacation, QStringLiteral("start"))),
                                                       midnight(day(vacation, QStringLiteral("end"))),
                                                       vacation.optionalText(QStringLiteral("label"))});
        }
        add(QStringLiteral("semesterSettings/current"), semesters_.toFirestore());

        const DemoDataObject holiday = root_.object(QStringLiteral("customHoliday"), {"name", "date"});
        const QDate holidayDate = day(holiday, QStringLiteral("date"));
        // Exactly one custom holiday is read; it joins holidays_ before the lesson days are
        // collected, so that day gets no class logs.
        holidays_.append(CustomHoliday{CustomHoliday::buildId(holidayDate),
                                       holiday.text(QStringLiteral("name")), holidayDate, at(yearStart_, 9)});
        add(QStringLiteral("years/%1/custom_holidays/%2").arg(year_).arg(holidays_.first().id),
            holidays_.first().toFirestore());

        // The school days of at least the last five school weeks up to the anchor day.
        QSet<QDate> weeks;
        // Walks back from the anchor, or from the year's end when the anchor is later, collecting
        // school days. It stops at the first school day of a sixth distinct week, so a partly
        // elapsed current week counts as one of the five. prepend keeps the list ascending.
        for (QDate d = std::min(anchor_, yearEnd_); d >= yearStart_; d = d.addDays(-1)) {
            if (!isSchoolDay(d))
                continue;
            const QDate week = DemoYearBuilder::weekOf(d);
            if (!weeks.contains(week) && weeks.size() == kLessonWeeks)
                break;
            weeks.insert(week);
            lessonDays_.prepend(d);
        }
    }

    // The school kind and homeroom mode are fixed; only the NEIS identifiers and names come from
    // the file.
    void addSettings() {
        const DemoDataObject school = root_.object(
            QStringLiteral("school"), {"officeCode", "officeName", "schoolCode", "schoolName", "address"});
        const NeisSchool neis{school.text(QStringLiteral("officeCode")),
                              school.text(QStringLiteral("officeName")),
                              school.text(QStringLiteral("schoolCode")),
                              school.text(QStringLiteral("schoolName")),
                              QStringLiteral("초등학교"),
                              school.optionalText(QStringLiteral("address"))};
        add(QStringLiteral("settings/school"),
            SchoolSettings{.schoolYear = year_, .school = neis, .teacherMode = TeacherMode::homeroom}
                .toJson());
        // Work log categories are stored as a text list, and addPlanner checks each work log
        // against the same list.
        add(QStringLiteral("settings/work_log_categories"),
            {{QStringLiteral("items"), stored::textList(root_.texts(QStringLiteral("workLogCategories")))}});
    }

    void addClass() {
        // classInfo is read again with the same known fields as in readStudents, here for the
        // period limit as well.
        const DemoDataObject info =
            root_.object(QStringLiteral("classInfo"), {"grade", "classNumber", "maxPeriods"});
        classInfo_ = ClassInfo{.grade = info.integer(QStringLiteral("grade")),
                               .classNumber = info.integer(QStringLiteral("classNumber")),
                               .year = year_,
                               .maxPeriods = info.integer(QStringLiteral("maxPeriods"))};
        add(QStringLiteral("classInfo/current"), classInfo_.toFirestore());

        const DemoDataObject targets =
            root_.object(QStringLiteral("hourTargets"), {"semester1", "semester2"});
        SubjectHoursTarget hours;
        // The hour targets skip the strict getters and go raw to subject_hours::parse, so their
        // inner shape is checked only there.
        hours.semester1 = subject_hours::parse(targets.raw().value(QStringLiteral("semester1")).toVariant());
        hours.semester2 = subject_hours::parse(targets.raw().value(QStringLiteral("semester2")).toVariant());
        add(QStringLiteral("subjectHours/current"), hours.toFirestore());
    }

    // Units and activities of each subject, handed out in turn as its lessons come.
    struct Lessons {
        // The units are shown in order, and each one covers four lessons before the next.
        QStringList units;
        // The activities rotate one per lesson.
        QStringList activities;
        // Counts the lessons of the subject that have been handed a new unit and activity so far;
        // double lessons do not add to it.
        int given = 0;
    };

    void addTimetableAndLogs() {
        const QJsonArray days = root_.array(QStringLiteral("timetable"));
        // Exactly five day lists, Monday to Friday, are required.
        if (days.size() != kWeekdays)
            root_.fail(QStringLiteral("timetable"), QStringLiteral("does not have five days"));
        QMap<QString, Lessons> lessons;
        const auto subjects = root_.objects(QStringLiteral("lessons"), {"subject", "units", "activities"});
        for (const DemoDataObject& subject : subjects) {
            lessons.insert(
                subject.text(QStringLiteral("subject")),
                Lessons{subject.texts(QStringLiteral("units")), subject.texts(QStringLiteral("activities"))});
        }
        for (int weekday = 1; weekday <= kWeekdays; ++weekday) {
            // Qt turns a non-array entry into an empty list and a non-string period into an empty
            // text, so both become free periods.
            const QJsonArray periods = days[weekday - 1].toArray();
            if (periods.size() > classInfo_.effectiveMaxPeriods())
                root_.fail(QStringLiteral("timetable"), QStringLiteral("has more periods than the class"));
            for (int period = 1; period <= periods.size(); ++period) {
                const QString subject = periods[period - 1].toString();
                if (subject.isEmpty())
                    continue;
                const auto lesson = lessons.constFind(subject);
                // Every subject placed in the timetable needs at least one unit and one activity,
                // otherwise the modulo below would divide by zero.
                if (lesson == lessons.cend() || lesson->units.isEmpty() || lesson->activities.isEmpty())
                    root_.fail(QStringLiteral("lessons"), QStringLiteral("has no units for ") + subject);
                timetable_[weekday].insert(period, subject);
                const TimetableEntry entry{.weekday = weekday, .period = period, .subject = subject};
                add(QStringLiteral("timetable/") + entry.id(), entry.toFirestore());
            }
        }

        const DemoDataObject cleared =
            root_.object(QStringLiteral("clearedPeriod"), {"schoolDaysBefore", "period"});
        const DemoDataObject extra = root_.object(
            QStringLiteral("extraPeriod"), {"schoolDaysBefore", "period", "subject", "unit", "activity"});
        // When the year has too few school days this is none, no day compares equal to it, and
        // nothing is cleared.
        const std::optional<QDate> clearedDay = schoolDayBefore(cleared);
        const int clearedPeriod = cleared.integer(QStringLiteral("period"));
        for (const QDate& d : lessonDays_) {
            const QMap<int, QString>& periods = timetable_.value(d.dayOfWeek());
            std::optional<ClassLogEntry> before;  // the day's previous period
            // QMap runs the periods in ascending order, which the double-lesson test relies on to
            // have the previous period in `before`.
            for (auto cell = periods.cbegin(); cell != periods.cend(); ++cell) {
                ClassLogEntry log{.date = midnight(d), .period = cell.key(), .subject = cell.value()};
                // A cleared period keeps no unit or activity and, because the test below requires
                // a non-cleared `before`, it also breaks a double lesson.
                if (d == clearedDay && cell.key() == clearedPeriod) {
                    log.isCleared = true;
                } else if (before && !before->isCleared && before->period == log.period - 1 &&
                           before->subject == log.subject) {
                    // Back-to-back periods of one subject are one double lesson.
                    log.unit = before->unit;
                    log.activity = before->activity;
                } else {
                    Lessons& lesson = lessons[cell.value()];
                    // The unit moves every four lessons and the activity every lesson. With units
                    // [A, B] and activities [x, y, z], lessons 0 to 5 get A/x, A/y, A/z, A/x, B/y,
                    // B/z.
                    log.unit = lesson.units[(lesson.given / 4) % lesson.units.size()];
                    log.activity = lesson.activities[lesson.given % lesson.activities.size()];
                    ++lesson.given;
                }
                before = log;
                add(QStringLiteral("classLogs/") + log.id(), log.toFirestore());
            }
        }
        // The extra lesson goes to the first school day from the one named back whose period is free.
        const int period = extra.integer(QStringLiteral("period"));
        // The period is checked against the class limit but not against the timetable; a period
        // the weekday already holds is skipped below instead.
        if (period < 1 || period > classInfo_.effectiveMaxPeriods())
            extra.fail(QStringLiteral("period"), QStringLiteral("is no period of the class"));
        // The search starts at the named school day and steps back through the lesson days; if
        // every day down to the first one is busy in that period, no extra lesson is written.
        for (std::optional<QDate> d = schoolDayBefore(extra); d && *d >= lessonDays_.first();
             d = previousLessonDay(*d)) {
            if (timetable_.value(d->dayOfWeek()).contains(period))
                continue;
            const ClassLogEntry log{.date = midnight(*d),
                                    .period = period,
                                    .subject = extra.text(QStringLiteral("subject")),
                                    .unit = extra.text(QStringLiteral("unit")),
                                    .activity = extra.text(QStringLiteral("activity"))};
            add(QStringLiteral("classLogs/") + log.id(), log.toFirestore());
            break;
        }
    }

    // Gives none for the first lesson day and for a day that is not in lessonDays_.
    std::optional<QDate> previousLessonDay(const QDate& day) const {
        const qsizetype index = lessonDays_.indexOf(day);
        if (index <= 0)
            return std::nullopt;
        return lessonDays_[index - 1];
    }

    // Builds one document per month whose parts map pupil id, then day of month, to a value;
    // dayNotes map the day to a note for the whole class.
    void addAttendance() {
        // month id -> its document's parts
        QMap<QString, QVariantMap> marks, notes, docs, dayNotes;
        // The day of the month without padding, for example "5" for the 5th.
        const auto dayKey = [](const QDate& d) { return QString::number(d.day()); };
        const auto insert = [&](QMap<QString, QVariantMap>& part, const QDate& d, const QString& student,
                                const QVariant& value) {
            QVariantMap& month = part[AttendanceMonth::formatYearMonth(d)];
            QVariantMap byDay = month.value(student).toMap();
            byDay.insert(dayKey(d), value);
            month.insert(student, byDay);
        };
        for (const DemoDataObject& item : root_.objects(
                 QStringLiteral("attendance"), {"number", "schoolDaysBefore", "mark", "docs", "note"})) {
            // The pupil, the mark and the papers are all validated before the day lookup, so an
            // item whose day falls outside the lesson weeks is still checked, then dropped.
            const QString student = studentId(item);
            const auto mark = AttendanceMark::fromCode(item.text(QStringLiteral("mark")));
            if (!mark)
                item.fail(QStringLiteral("mark"), QStringLiteral("is no attendance mark"));
            AttendanceDocs papers;
            for (const QString& paper :
                 item.has(QStringLiteral("docs")) ? item.texts(QStringLiteral("docs")) : QStringList()) {
                if (paper == QLatin1String("sickDoc"))
                    papers.sickDoc = true;
                else if (paper == QLatin1String("applyDoc"))
                    papers.applyDoc = true;
                else if (paper == QLatin1String("reportDoc"))
                    papers.reportDoc = true;
                else
                    item.fail(QStringLiteral("docs"), QStringLiteral("names an unknown paper"));
            }
            const auto d = schoolDayBefore(item);
            if (!d)
                continue;
            insert(marks, *d, student, mark->name());
            if (papers.any())
                insert(docs, *d, student, papers.toMap());
            if (const auto note = item.optionalText(QStringLiteral("note")))
                insert(notes, *d, student, *note);
        }
        for (const DemoDataObject& item :
             root_.objects(QStringLiteral("classDayNotes"), {"schoolDaysBefore", "note"})) {
            if (const auto d = schoolDayBefore(item))
                dayNotes[AttendanceMonth::formatYearMonth(*d)].insert(dayKey(*d),
                                                                      item.text(QStringLiteral("note")));
        }
        // Gathers the months of every part, sorted and without duplicates, so a month with only a
        // day note still gets its document.
        QStringList months;
        for (const auto* part : {&marks, &notes, &docs, &dayNotes})
            months += part->keys();
        months.sort();
        months.removeDuplicates();
        for (const QString& month : months) {
            // Each month's document holds updatedAt at 08:00 on the anchor day plus only those
            // parts that have entries for that month.
            QVariantMap fields{{QStringLiteral("updatedAt"), stored::timestamp(at(anchor_, 8))}};
            const QList<std::pair<QString, const QMap<QString, QVariantMap>*>> parts{
                {QStringLiteral("marks"), &marks},
                {QStringLiteral("notes"), &notes},
                {QStringLiteral("docs"), &docs},
                {QStringLiteral("dayNotes"), &dayNotes}};
            for (const auto& [name, part] : parts) {
                if (part->contains(month))
                    fields.insert(name, part->value(month));
            }
            add(QStringLiteral("attendance/") + month, fields);
        }
    }

    // "allDay" (the default) takes every period; "periods" without period details marks the days only, as
    // a campaign running beside the lessons.
    static QString scopeOf(const DemoDataObject& event) {
        // An absent scope means "allDay"; any other text than the two known ones fails.
        const QString scope = event.optionalText(QStringLiteral("scope")).value_or(QStringLiteral("allDay"));
        if (scope != QLatin1String("allDay") && scope != QLatin1String("periods"))
            event.fail(QStringLiteral("scope"), QStringLiteral("is not allDay or periods"));
        return scope;
    }

    void addEvents() {
        QList<SchoolEvent> events;
        for (const DemoDataObject& item : root_.objects(
                 QStringLiteral("events"), {"title", "start", "end", "category", "memo", "scope"})) {
            SchoolEvent event{.title = item.text(QStringLiteral("title")),
                              .date = day(item, QStringLiteral("start"))};
            if (item.has(QStringLiteral("end")))
                event.endDate = day(item, QStringLiteral("end"));
            // An absent category keeps the default that SchoolEvent gives.
            event.category = item.optionalText(QStringLiteral("category")).value_or(event.category);
            event.memo = item.optionalText(QStringLiteral("memo"));
            event.scope = scopeOf(item);
            events.append(event);
        }
        const DemoDataObject running = root_.object(
            QStringLiteral("runningEvent"), {"title", "daysBefore", "daysAfter", "category", "scope"});
        // The running event spans from daysBefore before the anchor to daysAfter after it, both
        // clamped to the school year, so it always covers the anchor day when the anchor lies in
        // that year.
        SchoolEvent longEvent{.title = running.text(QStringLiteral("title")),
                              .date = anchorDay(-running.integer(QStringLiteral("daysBefore"))),
                              .endDate = anchorDay(running.integer(QStringLiteral("daysAfter")))};
        longEvent.category = running.text(QStringLiteral("category"));
        longEvent.scope = scopeOf(running);
        events.append(longEvent);
        for (SchoolEvent& event : events) {
            // The dates are checked only here, after all events are read, so an error names the
            // event by its title rather than by its path.
            if (event.endDate && *event.endDate < event.date)
                throw DemoDataError(QStringLiteral("events: \"%1\" ends before it begins").arg(event.title));
            // Ids come from the start day and the title, so an event's path depends on these two
            // alone.
            event.id = SchoolEvent::buildId(event.date, event.title);
            add(QStringLiteral("schoolEvents/") + event.id, event.toFirestore());
        }
    }

    void addPlanner() {
        for (const DemoDataObject& item :
             root_.objects(QStringLiteral("todos"), {"title", "createdDaysBefore", "deadlineDays", "done"})) {
            TodoItem todo{.title = item.text(QStringLiteral("title")), .createdAt = createdAt(item)};
            todo.id = QStringLiteral("todo_%1").arg(created_, 2, 10, QLatin1Char('0'));
            if (const auto deadline = item.optionalInteger(QStringLiteral("deadlineDays")))
                todo.deadline = at(anchor_.addDays(*deadline), 18);
            todo.isCompleted = item.flag(QStringLiteral("done"));
            // A finished item is marked done one day after its creation.
            if (todo.isCompleted)
                todo.completedAt = todo.createdAt.addDays(1);
            add(QStringLiteral("todos/") + todo.id, todo.toFirestore());
        }
        const QStringList categories = root_.texts(QStringLiteral("workLogCategories"));
        for (const DemoDataObject& item :
             root_.objects(QStringLiteral("workLogs"),
                           {"title", "category", "content", "createdDaysBefore", "deadlineDays", "done"})) {
            WorkLogEntry log{.title = item.text(QStringLiteral("title")),
                             .content = item.text(QStringLiteral("content")),
                             .createdAt = createdAt(item),
                             .isCompleted = item.flag(QStringLiteral("done")),
                             .category = item.text(QStringLiteral("category"))};
            // Each work log's category must be one of workLogCategories, which addSettings stored.
            if (!categories.contains(log.category))
                item.fail(QStringLiteral("category"), QStringLiteral("is not in workLogCategories"));
            log.id = QStringLiteral("worklog_%1").arg(created_, 2, 10, QLatin1Char('0'));
            log.updatedAt = log.createdAt;
            if (const auto deadline = item.optionalInteger(QStringLiteral("deadlineDays")))
                log.deadline = at(anchor_.addDays(*deadline), 17);
            add(QStringLiteral("workLogs/") + log.id, log.toFirestore());
        }
        for (const DemoDataObject& item :
             root_.objects(QStringLiteral("semesterTasks"),
                           {"title", "memo", "category", "deadline", "done", "createdDaysBefore"})) {
            SemesterTask task{.title = item.text(QStringLiteral("title")),
                              .memo = item.optionalText(QStringLiteral("memo")),
                              .isCompleted = item.flag(QStringLiteral("done")),
                              .category = item.optionalText(QStringLiteral("category")),
                              .createdAt = createdAt(item)};
            if (item.has(QStringLiteral("deadline")))
                task.deadline = at(day(item, QStringLiteral("deadline")), 17);
            if (task.isCompleted)
                task.completedAt = task.createdAt.addDays(1);
            // The id comes from the creation moment, which createdAt() keeps distinct.
            task.id = SemesterTask::buildId(task.createdAt);
            add(QStringLiteral("semesterTasks/") + task.id, task.toFirestore());
        }
        const QStringList ticks = root_.texts(QStringLiteral("endTermTicks"));
        QVariantMap checked;
        for (const QString& tick : ticks)
            checked.insert(tick, true);
        // The checklist belongs to the semester that holds the anchor: semester 2 from its first
        // day on, semester 1 otherwise.
        const int semester = anchor_ >= semesters_.semester2Start.date() ? 2 : 1;
        add(QStringLiteral("years/%1/endTermChecklist/%2").arg(year_).arg(semester),
            {{QStringLiteral("checked"), checked}});
    }

    void addSubmissions() {
        for (const DemoDataObject& item :
             root_.objects(QStringLiteral("submissions"),
                           {"title", "description", "createdDaysBefore", "dueSchoolDays", "submitted"})) {
            SubmissionItem submission{.title = item.text(QStringLiteral("title")),
                                      .description = item.optionalText(QStringLiteral("description")),
                                      .createdAt = createdAt(item)};
            submission.id = QStringLiteral("submission_%1").arg(created_, 2, 10, QLatin1Char('0'));
            // dueSchoolDays counts school days from the anchor; when the year has no such day, the
            // submission has no due date.
            if (const auto due = item.optionalInteger(QStringLiteral("dueSchoolDays"))) {
                if (const auto dueDay = schoolDayAfter(*due))
                    submission.dueDate = at(*dueDay, 17);
            }
            const QJsonArray submitted = item.array(QStringLiteral("submitted"));
            for (const QJsonValue& number : submitted) {
                // Each entry must be a number, which studentIdOf then checks against the pupil
                // numbers.
                if (!number.isDouble())
                    item.fail(QStringLiteral("submitted"),
                              QStringLiteral("holds something that is no number"));
                submission.submittedStudentIds.insert(
                    studentIdOf(number.toInt(), item, QStringLiteral("submitted")));
            }
            add(QStringLiteral("submissions/") + submission.id, submission.toFirestore());
        }
    }

    // Each subject's plan, and a comment for every pupil in every area: the area's comments handed out in
    // turn, shifted by area so neighbours do not read alike.
    void addEvaluations() {
        // Collects every subject that appears anywhere in the timetable; an evaluation of any
        // other subject fails.
        QSet<QString> timetableSubjects;
        for (const auto& periods : std::as_const(timetable_)) {
            for (const QString& subject : periods)
                timetableSubjects.insert(subject);
        }
        // Starts from the first semester's first day at 09:00 and goes up by one per area across
        // all subjects, so every area id differs.
        qint64 areaMoment = at(semesters_.semester1Start.date(), 9).toMSecsSinceEpoch() * 1000;
        for (const DemoDataObject& item :
             root_.objects(QStringLiteral("evaluations"), {"subject", "areas"})) {
            Evaluation evaluation{.subject = item.text(QStringLiteral("subject"))};
            if (!timetableSubjects.contains(evaluation.subject))
                item.fail(QStringLiteral("subject"), QStringLiteral("is not in the timetable"));
            QMap<QString, EvaluationResult> results;
            for (const DemoDataObject& areaItem :
                 item.objects(QStringLiteral("areas"), {"name", "comments"})) {
                const EvaluationArea area{.id = QStringLiteral("area_%1").arg(areaMoment++),
                                          .name = areaItem.text(QStringLiteral("name")),
                                          .order = int(evaluation.areas.size())};
                const QStringList comments = areaItem.texts(QStringLiteral("comments"));
                if (comments.isEmpty())
                    areaItem.fail(QStringLiteral("comments"), QStringLiteral("is empty"));
                // The comments start at the area's position: with comments [a, b, c], area 0 gives
                // pupils in number order a, b, c, a, and area 1 gives b, c, a, b.
                qsizetype turn = area.order;
                // studentIds_ is a QMap, so pupils run in number order and the comment each pupil
                // receives is repeatable.
                for (const QString& student : std::as_const(studentIds_)) {
                    results[student].studentId = student;
                    results[student].comments.insert(area.id, comments[turn++ % comments.size()]);
                }
                evaluation.areas.append(area);
            }
            // The plan document carries updatedAt at 08:00 on the anchor day, and each pupil's
            // result is a sub-document under it; a subject with no areas gets no results.
            QVariantMap fields = evaluation.toFirestore();
            fields.insert(QStringLiteral("updatedAt"), stored::timestamp(at(anchor_, 8)));
            const QString path = QStringLiteral("evaluations/") + evaluation.subject;
            add(path, fields);
            for (const EvaluationResult& result : std::as_const(results))
                add(path + QStringLiteral("/results/") + result.studentId, result.toFirestore());
        }
    }

    // The teacher's own schedules and the local events, in the anchor day's month and the next.
    void addOwnCalendar() {
        // Schedules and local events each number their ids from 01, independently of the planner
        // counter.
        int index = 0;
        for (const DemoDataObject& item :
             root_.objects(QStringLiteral("schedules"),
                           {"title", "monthsAfter", "day", "start", "end", "location", "memo", "color"})) {
            const QDate d = dayOfMonthAfter(item);
            const LocalSchedule schedule{
                .id = QStringLiteral("schedule_%1").arg(++index, 2, 10, QLatin1Char('0')),
                .title = item.text(QStringLiteral("title")),
                .date = midnight(d),
                .isAllDay = false,
                .startTime = timeOn(d, item, QStringLiteral("start")),
                .endTime = timeOn(d, item, QStringLiteral("end")),
                .memo = item.optionalText(QStringLiteral("memo")),
                .location = item.optionalText(QStringLiteral("location")),
                .colorHex = item.optionalText(QStringLiteral("color"))};
            // An end equal to the start is accepted; only an end before the start fails.
            if (*schedule.endTime < *schedule.startTime)
                item.fail(QStringLiteral("end"), QStringLiteral("is before the start"));
            add(QStringLiteral("localSchedules/") + schedule.id, schedule.toFirestore());
        }
        index = 0;
        for (const DemoDataObject& item : root_.objects(
                 QStringLiteral("localEvents"),
                 {"title", "monthsAfter", "day", "start", "end", "location", "description", "color"})) {
            const QDate d = dayOfMonthAfter(item);
            const CalendarEvent event{.title = item.text(QStringLiteral("title")),
                                      .start = timeOn(d, item, QStringLiteral("start")),
                                      .end = timeOn(d, item, QStringLiteral("end")),
                                      .description = item.optionalText(QStringLiteral("description")),
                                      .location = item.optionalText(QStringLiteral("location")),
                                      .colorHex = item.optionalText(QStringLiteral("color"))};
            if (event.end < event.start)
                item.fail(QStringLiteral("end"), QStringLiteral("is before the start"));
            add(QStringLiteral("localEvents/event_%1").arg(++index, 2, 10, QLatin1Char('0')),
                LocalEventRepository::eventToFirestore(event));
        }
    }

    // Record ids are numbered in file order.
    void addRecords() {
        int index = 0;
        for (const DemoDataObject& item : root_.objects(QStringLiteral("anecdotalRecords"),
                                                        {"number", "schoolDaysBefore", "kind", "content"})) {
            const QString student = studentId(item);
            const QString kindId = item.text(QStringLiteral("kind"));
            // An id that does not name a kind comes back as a different kind, so this round trip
            // catches unknown ids.
            const AnecdotalRecordKind kind = AnecdotalRecordKind::fromId(kindId);
            if (kind.id() != kindId)
                item.fail(QStringLiteral("kind"), QStringLiteral("is no kind of record"));
            // The number is taken before the day check, so a record dropped for lying outside the
            // lesson weeks leaves a gap in the ids.
            ++index;
            const auto d = schoolDayBefore(item);
            if (!d)
                continue;
            AnecdotalRecord record{.id = QStringLiteral("record_%1").arg(index, 2, 10, QLatin1Char('0')),
                                   .studentId = student,
                                   .date = *d,
                                   .content = item.text(QStringLiteral("content")),
                                   .kind = kind,
                                   .createdAt = at(*d, 16),
                                   .updatedAt = at(*d, 16)};
            add(QStringLiteral("anecdotalRecords/") + record.id, record.toFirestore());
        }
    }

    // Only a reference is kept, so the root object must outlive the Builder; build() uses it
    // within the call.
    const DemoDataObject& root_;
    const QDate anchor_;
    const int year_;
    // The first and last days of the school year, set by readCalendar and used to clamp
    // anchor-relative days.
    QDate yearStart_;
    QDate yearEnd_;
    QMap<int, QString> studentIds_;  // by pupil number
    SemesterSettings semesters_;
    QList<CustomHoliday> holidays_;
    // Ascending school days of the recent lesson weeks, up to the anchor; empty until readCalendar
    // runs.
    QList<QDate> lessonDays_;
    ClassInfo classInfo_;
    // Filled by addTimetableAndLogs and read again by addEvaluations for its subject check.
    QMap<int, QMap<int, QString>> timetable_;  // weekday -> period -> subject
    QList<DemoDocument> documents_;
    int created_ = 0;  // planner items made so far
};

}  // namespace

DemoYear DemoYearBuilder::build(const QByteArray& file, const QDate& anchorDay) {
    QJsonParseError error;
    // Both a parse error and a valid JSON value that is not an object are rejected.
    const QJsonDocument json = QJsonDocument::fromJson(file, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        throw DemoDataError(QStringLiteral("The demo data is no JSON object: ") + error.errorString());
    // Any top-level key outside this list fails at once through the DemoDataObject constructor.
    const DemoDataObject root(json.object(), QStringLiteral("demo"),
                              {"version",           "school",        "classInfo",     "students",
                               "timetable",         "lessons",       "clearedPeriod", "extraPeriod",
                               "semesters",         "customHoliday", "hourTargets",   "attendance",
                               "classDayNotes",     "events",        "runningEvent",  "todos",
                               "workLogCategories", "workLogs",      "semesterTasks", "endTermTicks",
                               "anecdotalRecords",  "submissions",   "evaluations",   "schedules",
                               "localEvents"});
    // A temporary Builder runs all steps; the first DemoDataError propagates and no partial year
    // is returned.
    return Builder(root, anchorDay).build();
}

}  // namespace quillory
