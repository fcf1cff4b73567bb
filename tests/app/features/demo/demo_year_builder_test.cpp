/*
 * Checks DemoYearBuilder, which turns the shipped demo JSON and an anchor day into a list of
 * documents keyed by path. A parametrised test builds the year for several anchor days. It reads
 * each document with its model's reader and writes it back to catch fields the reader drops. It
 * then checks that dated records lie on school days, refer to existing pupils, and form believable
 * lessons, events, evaluations and schedules. Further tests edit one field of the file and expect
 * DemoDataError, or build twice and expect identical output.
 */
#include "app/features/demo/data/demo_year_builder.h"
#include "app/core/utils/holiday_lookup.h"
#include "app/core/utils/stored_fields.h"
#include "app/data/models/anecdotal_record.h"
#include "app/data/models/attendance_month.h"
#include "app/data/models/class_info.h"
#include "app/data/models/class_log_entry.h"
#include "app/data/models/custom_holiday.h"
#include "app/data/models/end_term_checklist_state.h"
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

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace quillory {
namespace {

// Uses EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
// value. A failed open is reported, and readAll then gives an empty array.
QByteArray shippedFile() {
    QFile file(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/demo/demo_school_year.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Paths end in collection/id, so the second-to-last segment is the collection: "a/b/students/x"
// gives "students".
QString collectionOf(const QString& path) {
    return path.section(QLatin1Char('/'), -2, -2);
}

// The last segment is the id; for attendance it is the month, to which "-01" is appended to get
// the month's first day.
QString idOf(const QString& path) {
    return path.section(QLatin1Char('/'), -1);
}

// Reads a document with its record's reader and writes it again: a field that the reader does not take
// (and so falls back to a default) comes back different.
using RoundTrip = std::function<QVariantMap(const QString& id, const QVariantMap& fields)>;
// Maps each collection to a read-then-write function, built once on the first call. A collection
// missing here makes the anchor test add a failure, so every collection the builder emits needs an
// entry.
const QHash<QString, RoundTrip>& roundTrips() {
    static const QHash<QString, RoundTrip> trips{
        {"students",
         [](const QString& id, const QVariantMap& f) { return Student::fromFirestore(id, f).toFirestore(); }},
        {"classInfo",
         [](const QString&, const QVariantMap& f) { return ClassInfo::fromFirestore(f).toFirestore(); }},
        {"timetable",
         [](const QString&, const QVariantMap& f) { return TimetableEntry::fromFirestore(f).toFirestore(); }},
        {"classLogs",
         [](const QString&, const QVariantMap& f) { return ClassLogEntry::fromFirestore(f).toFirestore(); }},
        {"semesterSettings",
         [](const QString&, const QVariantMap& f) { return SemesterSettings::fromMap(f).toFirestore(); }},
        {"subjectHours",
         [](const QString&, const QVariantMap& f) { return SubjectHoursTarget::fromMap(f).toFirestore(); }},
        {"schoolEvents",
         [](const QString& id, const QVariantMap& f) { return SchoolEvent::fromMap(id, f).toFirestore(); }},
        {"custom_holidays",
         [](const QString& id, const QVariantMap& f) { return CustomHoliday::fromMap(id, f).toFirestore(); }},
        {"todos",
         [](const QString& id, const QVariantMap& f) { return TodoItem::fromMap(id, f).toFirestore(); }},
        {"workLogs",
         [](const QString& id, const QVariantMap& f) { return WorkLogEntry::fromMap(id, f).toFirestore(); }},
        {"semesterTasks",
         [](const QString& id, const QVariantMap& f) { return SemesterTask::fromMap(id, f).toFirestore(); }},
        {"anecdotalRecords",
         [](const QString& id, const QVariantMap& f) {
             return AnecdotalRecord::fromMap(id, f).toFirestore();
         }},
        {"attendance",
         [](const QString& id, const QVariantMap& f) {
             // The month has no writer of its own: its parts are written again from what was read.
             const AttendanceMonth month = AttendanceMonth::fromMap(id, f);
             // Each part maps pupil to day to value, with the days written back as decimal text
             // keys.
             QVariantMap marks, notes, docs, dayNotes;
             // Takes the pupil's existing day map first, so each later day is added to it instead
             // of replacing it.
             const auto put = [](QVariantMap& part, const QString& student, int day, const QVariant& value) {
                 QVariantMap byDay = part.value(student).toMap();
                 byDay.insert(QString::number(day), value);
                 part.insert(student, byDay);
             };
             // Each mark is written back through its name(), so the stored mark text must be what
             // name() gives.
             for (auto student = month.marks.cbegin(); student != month.marks.cend(); ++student) {
                 for (auto day = student->cbegin(); day != student->cend(); ++day)
                     put(marks, student.key(), day.key(), day->name());
             }
             for (auto student = month.notes.cbegin(); student != month.notes.cend(); ++student) {
                 for (auto day = student->cbegin(); day != student->cend(); ++day)
                     put(notes, student.key(), day.key(), *day);
             }
             for (auto student = month.docs.cbegin(); student != month.docs.cend(); ++student) {
                 for (auto day = student->cbegin(); day != student->cend(); ++day)
                     put(docs, student.key(), day.key(), day->toMap());
             }
             for (auto day = month.dayNotes.cbegin(); day != month.dayNotes.cend(); ++day)
                 dayNotes.insert(QString::number(day.key()), *day);
             // updatedAt is copied straight from the input and not from the month.
             QVariantMap written{{"updatedAt", f.value("updatedAt")}};
             // Empty parts are left out, so a stored month matches only if it also lacks those
             // keys; a stored empty "notes" map would not come back.
             for (const auto& [name, part] : {std::pair{"marks", &marks}, std::pair{"notes", &notes},
                                              std::pair{"docs", &docs}, std::pair{"dayNotes", &dayNotes}}) {
                 if (!part->isEmpty())
                     written.insert(name, *part);
             }
             return written;
         }},
        {"endTermChecklist",
         [](const QString&, const QVariantMap& f) {
             // Every tick read back is written as true, so a stored map matches only when it holds
             // the same keys, all set to true.
             QVariantMap checked;
             for (const QString& tick : EndTermChecklistState::fromMap(f).checked)
                 checked.insert(tick, true);
             return QVariantMap{{"checked", checked}};
         }},
        {"settings",
         [](const QString& id, const QVariantMap& f) {
             // The work log's categories are a plain list that its repository reads as it is.
             return id == "school" ? SchoolSettings::fromJson(f).toJson() : f;
         }},
        {"submissions", [](const QString& id,
                           const QVariantMap& f) { return SubmissionItem::fromMap(id, f).toFirestore(); }},
        {"evaluations",
         [](const QString& subject, const QVariantMap& f) {
             // The writer stamps the clock's time; the stored one must read back as itself.
             const Evaluation evaluation = Evaluation::fromMap(subject, f);
             QVariantMap written = evaluation.toFirestore();
             written.insert("updatedAt",
                            evaluation.updatedAt ? stored::timestamp(*evaluation.updatedAt) : QVariant());
             return written;
         }},
        {"results", [](const QString& id,
                       const QVariantMap& f) { return EvaluationResult::fromMap(id, f).toFirestore(); }},
        {"localSchedules",
         [](const QString& id, const QVariantMap& f) {
             // A schedule the reader rejects becomes an empty map, which fails the equality and
             // names the document.
             const auto schedule = LocalSchedule::fromFirestore(id, f);
             return schedule ? schedule->toFirestore() : QVariantMap();
         }},
        {"localEvents",
         [](const QString&, const QVariantMap& f) {
             const auto event = LocalEventRepository::eventFromFirestore(f);
             return event ? LocalEventRepository::eventToFirestore(*event) : QVariantMap();
         }},
    };
    return trips;
}

// One day the demo year is built around, with what the checks may expect at that point in the
// year.
struct Anchor {
    const char* name;
    QDate day;
    // A January anchor still belongs to the school year named after the previous calendar year.
    int schoolYear;
    bool hasFiveSchoolWeeks;     // the year has had five school weeks by then
    bool longEventBeganEarlier;  // the running event can have begun more than 32 days before
};

// Lets gtest print an anchor by its name in failure messages and test names, instead of as raw
// bytes.
void PrintTo(const Anchor& anchor, std::ostream* out) {
    *out << anchor.name;
}

class DemoYearAnchorTest : public ::testing::TestWithParam<Anchor> {
protected:
    // The shipped file is read once for the whole suite, shared by every anchor, and freed in
    // TearDownTestSuite.
    static void SetUpTestSuite() { file_ = new QByteArray(shippedFile()); }
    static void TearDownTestSuite() { delete file_; }
    static QByteArray* file_;
};
QByteArray* DemoYearAnchorTest::file_ = nullptr;

TEST_P(DemoYearAnchorTest, BuildsABelievableYearAroundTheAnchor) {
    const Anchor anchor = GetParam();
    // The anchor week must be a Monday no later than the anchor day, so a Sunday anchor falls in
    // the week that began six days earlier.
    const DemoYear year = DemoYearBuilder::build(*file_, anchor.day);
    EXPECT_EQ(year.schoolYear, anchor.schoolYear);
    EXPECT_EQ(year.anchorWeek.dayOfWeek(), 1);
    EXPECT_LE(year.anchorWeek, anchor.day);

    QHash<QString, QVariantMap> byPath;
    for (const DemoDocument& document : year.documents) {
        // Paths must be unique, since byPath keeps only the last document inserted for a path.
        EXPECT_FALSE(byPath.contains(document.path)) << "twice: " << document.path.toStdString();
        byPath.insert(document.path, document.fields);
    }
    EXPECT_EQ(SchoolSettings::fromJson(byPath.value("settings/school")).schoolYear, anchor.schoolYear);
    const SemesterSettings semesters = SemesterSettings::fromMap(byPath.value("semesterSettings/current"));
    QList<CustomHoliday> holidays;
    QSet<QString> studentIds;
    // A second pass gathers the holidays and pupils first, because the per-document checks below
    // need both complete before any document is judged.
    for (const DemoDocument& document : year.documents) {
        if (collectionOf(document.path) == "custom_holidays") {
            EXPECT_TRUE(document.path.startsWith(QStringLiteral("years/%1/").arg(anchor.schoolYear)));
            holidays.append(CustomHoliday::fromMap(idOf(document.path), document.fields));
        }
        if (collectionOf(document.path) == "students")
            studentIds.insert(idOf(document.path));
    }
    EXPECT_EQ(studentIds.size(), 24);
    // A school day is a weekday that is not a merged holiday, not in a vacation and not before
    // semester 1 starts. It must also not lie after the anchor, unless upToAnchor is false; due
    // dates pass false because they may lie ahead.
    const auto expectSchoolDay = [&](const QDate& day, const std::string& what, bool upToAnchor = true) {
        EXPECT_LE(day.dayOfWeek(), 5) << what << " on a weekend";
        EXPECT_FALSE(isHolidayMerged(day, holidays)) << what << " on a holiday";
        EXPECT_FALSE(semesters.isVacation(day.startOfDay())) << what << " in a vacation";
        EXPECT_TRUE(!upToAnchor || day <= anchor.day) << what << " after the anchor day";
        EXPECT_GE(day, semesters.semester1Start.date()) << what << " before the school year";
    };

    QSet<QDate> lessonWeeks;
    QHash<std::pair<QDate, int>, ClassLogEntry> logs;  // by day and period
    QSet<std::pair<int, int>> timetabled;              // weekday and period
    bool hasRunningEvent = false;
    QHash<QString, QHash<QString, int>> commentsBySubject;  // subject -> pupil -> comments
    QHash<QString, int> areasBySubject;
    int submissionsPartlyTicked = 0;
    QSet<QDate> ownCalendarMonths;
    // Own schedules and local events must fall in the anchor's month or the next; after the loop,
    // both months must have been used.
    const QDate anchorMonth(anchor.day.year(), anchor.day.month(), 1);
    const auto expectInAnchorMonths = [&](const QDate& day, const std::string& what) {
        const QDate month(day.year(), day.month(), 1);
        EXPECT_TRUE(month == anchorMonth || month == anchorMonth.addMonths(1)) << what;
        ownCalendarMonths.insert(month);
    };
    for (const DemoDocument& document : year.documents) {
        const QString collection = collectionOf(document.path);
        const std::string where =
            document.path.toStdString() + " " + anchor.day.toString(Qt::ISODate).toStdString();
        // The whole field map is compared, so any field the reader defaults or drops shows up as a
        // difference here.
        if (const auto trip = roundTrips().constFind(collection); trip != roundTrips().cend())
            EXPECT_EQ((*trip)(idOf(document.path), document.fields), document.fields) << where;
        else
            ADD_FAILURE() << where << ": no reader checks this document";
        if (collection == "timetable") {
            const TimetableEntry entry = TimetableEntry::fromFirestore(document.fields);
            timetabled.insert({entry.weekday, entry.period});
        } else if (collection == "classLogs") {
            const ClassLogEntry log = ClassLogEntry::fromFirestore(document.fields);
            EXPECT_EQ(log.id(), idOf(document.path));
            expectSchoolDay(log.date.date(), where);
            // Lessons are grouped by the builder's weekOf, so that the weeks with lessons can be
            // counted.
            lessonWeeks.insert(DemoYearBuilder::weekOf(log.date.date()));
            // Keyed by day and period, so the double-lesson pass can look up the following period
            // directly.
            logs.insert({log.date.date(), log.period}, log);
        } else if (collection == "attendance") {
            const AttendanceMonth month = AttendanceMonth::fromMap(idOf(document.path), document.fields);
            EXPECT_FALSE(month.marks.isEmpty() && month.dayNotes.isEmpty()) << where;
            for (auto student = month.marks.cbegin(); student != month.marks.cend(); ++student) {
                EXPECT_TRUE(studentIds.contains(student.key())) << where;
                // A mark's day number counts from the month's first day: day 5 of the month lands
                // on that first day plus 4 days.
                for (const int day : student->keys())
                    expectSchoolDay(
                        QDate::fromString(idOf(document.path) + "-01", Qt::ISODate).addDays(day - 1), where);
            }
        } else if (collection == "anecdotalRecords") {
            const AnecdotalRecord record = AnecdotalRecord::fromMap(idOf(document.path), document.fields);
            EXPECT_TRUE(studentIds.contains(record.studentId)) << where;
            expectSchoolDay(record.date, where);
        } else if (collection == "schoolEvents") {
            const SchoolEvent event = SchoolEvent::fromMap(idOf(document.path), document.fields);
            // An event's id must be the one SchoolEvent::buildId derives from its date and title.
            EXPECT_EQ(event.id, SchoolEvent::buildId(event.date, event.title));
            // A multi-day event must span the anchor. Where longEventBeganEarlier is set, it must
            // also have begun more than 32 days before the anchor: a start 33 days before counts,
            // a start 32 days before does not.
            if (event.endDate && event.date <= anchor.day && anchor.day <= *event.endDate &&
                (!anchor.longEventBeganEarlier || event.date.daysTo(anchor.day) > 32)) {
                hasRunningEvent = true;
            }
        } else if (collection == "evaluations") {
            const Evaluation evaluation = Evaluation::fromMap(idOf(document.path), document.fields);
            EXPECT_EQ(evaluation.subject, idOf(document.path));
            areasBySubject.insert(evaluation.subject, evaluation.areas.size());
        } else if (collection == "results") {
            // Results sit under their subject, the second path segment, and each area of that
            // subject's evaluation plan needs a non-empty comment.
            const QString subject = document.path.section('/', 1, 1);
            const Evaluation plan = Evaluation::fromMap(subject, byPath.value("evaluations/" + subject));
            const EvaluationResult result = EvaluationResult::fromMap(idOf(document.path), document.fields);
            EXPECT_TRUE(studentIds.contains(result.studentId)) << where;
            for (const EvaluationArea& area : plan.areas)
                EXPECT_FALSE(result.comments.value(area.id).isEmpty())
                    << where << " " << area.name.toStdString();
            // Records the count of comments per pupil; only the number of pupils per subject is
            // checked after the loop.
            commentsBySubject[subject][result.studentId] = result.comments.size();
        } else if (collection == "submissions") {
            const SubmissionItem item = SubmissionItem::fromMap(idOf(document.path), document.fields);
            for (const QString& student : item.submittedStudentIds)
                EXPECT_TRUE(studentIds.contains(student)) << where;
            if (item.dueDate)
                expectSchoolDay(item.dueDate->date(), where, false);
            // A partly ticked submission has at least one pupil but not all of them, for example
            // 10 of 24.
            if (!item.submittedStudentIds.isEmpty() && item.submittedStudentIds.size() < studentIds.size())
                ++submissionsPartlyTicked;
        } else if (collection == "localSchedules") {
            const auto schedule = LocalSchedule::fromFirestore(idOf(document.path), document.fields);
            // ASSERT ends the whole run for this anchor, since the dereference below needs a
            // schedule.
            ASSERT_TRUE(schedule) << where;
            expectInAnchorMonths(schedule->date.date(), where);
            EXPECT_LE(schedule->startTime, schedule->endTime) << where;
        } else if (collection == "localEvents") {
            const auto event = LocalEventRepository::eventFromFirestore(document.fields);
            ASSERT_TRUE(event) << where;
            expectInAnchorMonths(event->start.date(), where);
        } else if (collection == "endTermChecklist") {
            EXPECT_FALSE(EndTermChecklistState::fromMap(document.fields).checked.isEmpty());
        }
    }
    EXPECT_TRUE(hasRunningEvent);
    // Four subjects are evaluated, each with two or three areas, and every pupil must have
    // comments in each of them.
    EXPECT_EQ(areasBySubject.size(), 4);
    for (auto subject = areasBySubject.cbegin(); subject != areasBySubject.cend(); ++subject) {
        EXPECT_GE(*subject, 2) << subject.key().toStdString();
        EXPECT_LE(*subject, 3) << subject.key().toStdString();
        EXPECT_EQ(commentsBySubject.value(subject.key()).size(), studentIds.size())
            << subject.key().toStdString() << ": a pupil without comments";
    }
    EXPECT_GE(submissionsPartlyTicked, 1);
    EXPECT_EQ(ownCalendarMonths.size(), 2)
        << "own schedules and local events in the anchor's month and the next";
    // Back-to-back timetable periods of one subject are one double lesson, which the class log shows as one
    // block; the extra lesson beside them is a lesson of its own.
    int doubleLessons = 0;
    // A pair counts only when both periods are timetabled on that weekday, neither is cleared and
    // both log the same subject. For example, Tuesday's periods 3 and 4, both planned and both
    // logged with one subject, form one double lesson, and they must share unit and activity.
    for (const ClassLogEntry& log : std::as_const(logs)) {
        const ClassLogEntry next = logs.value({log.date.date(), log.period + 1});
        const int weekday = log.date.date().dayOfWeek();
        if (!timetabled.contains({weekday, log.period}) || !timetabled.contains({weekday, log.period + 1}) ||
            log.isCleared || next.isCleared || next.subject != log.subject)
            continue;
        ++doubleLessons;
        EXPECT_EQ(next.unit, log.unit) << log.id().toStdString();
        EXPECT_EQ(next.activity, log.activity) << log.id().toStdString();
    }
    // The SecondOfMarch anchor starts a school year, so it has no five school weeks yet and only
    // some lessons are required.
    if (anchor.hasFiveSchoolWeeks) {
        EXPECT_GE(doubleLessons, 1);
        EXPECT_GE(lessonWeeks.size(), 5);
    } else {
        EXPECT_FALSE(lessonWeeks.isEmpty());
    }
}

// The anchors cover a school weekday, a Sunday, the start of a school year, a summer vacation, the
// Chuseok week, a January day of the previous school year, and a year far ahead; the lambda names
// each instance after its anchor.
INSTANTIATE_TEST_SUITE_P(Anchors, DemoYearAnchorTest,
                         ::testing::Values(Anchor{"WednesdayInMay", QDate(2026, 5, 13), 2026, true, true},
                                           Anchor{"Sunday", QDate(2026, 6, 14), 2026, true, true},
                                           Anchor{"SecondOfMarch", QDate(2027, 3, 2), 2027, false, false},
                                           Anchor{"SummerVacation", QDate(2026, 8, 5), 2026, true, true},
                                           Anchor{"ChuseokWeek", QDate(2026, 9, 25), 2026, true, true},
                                           Anchor{"January", QDate(2027, 1, 20), 2026, true, true},
                                           Anchor{"PastTheHolidayTable", QDate(2041, 10, 9), 2041, true,
                                                  true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The shipped file with one change made by `edit`.
QByteArray edited(const std::function<void(QJsonObject&)>& edit) {
    // Works on the parsed shipped file, so each faulty case differs from a valid file in one place
    // only.
    QJsonObject root = QJsonDocument::fromJson(shippedFile()).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

// Replaces a field in the first object of the named top-level list; the list must exist and hold
// at least one object.
void editFirst(QJsonObject& root, const QString& list, const QString& field, const QJsonValue& value) {
    QJsonArray items = root.value(list).toArray();
    QJsonObject first = items.first().toObject();
    first.insert(field, value);
    items.replace(0, first);
    root.insert(list, items);
}

TEST(DemoYearBuilderTest, RefusesAFaultyFile) {
    // Each case changes one thing in the file, and building it must throw DemoDataError.
    const QList<std::pair<const char*, QByteArray>> cases{
        {"malformed JSON", QByteArray("{\"version\": 1,")},
        {"unknown record field",
         edited([](QJsonObject& root) { editFirst(root, "students", "colour", "red"); })},
        {"unknown top field", edited([](QJsonObject& root) { root.insert("pets", QJsonArray()); })},
        {"day outside the school year",
         edited([](QJsonObject& root) { editFirst(root, "events", "start", "02-30"); })},
        {"no pupil with the number",
         edited([](QJsonObject& root) { editFirst(root, "attendance", "number", 40); })},
        {"two pupils with one number",
         edited([](QJsonObject& root) { editFirst(root, "students", "number", 2); })},
        {"unknown mark", edited([](QJsonObject& root) { editFirst(root, "attendance", "mark", "asleep"); })},
        {"unknown record kind",
         edited([](QJsonObject& root) { editFirst(root, "anecdotalRecords", "kind", "gossip"); })},
        {"version as text", edited([](QJsonObject& root) { root.insert("version", "1"); })},
        {"unknown event scope",
         edited([](QJsonObject& root) { editFirst(root, "events", "scope", "morning"); })},
        {"evaluation of a subject not taught",
         edited([](QJsonObject& root) { editFirst(root, "evaluations", "subject", "천문학"); })},
        {"submission ticked by no pupil", edited([](QJsonObject& root) {
             // 40 matches no pupil's number, as the attendance case with number 40 also relies on.
             editFirst(root, "submissions", "submitted", QJsonArray{1, 40});
         })},
        {"schedule two months on",
         edited([](QJsonObject& root) { editFirst(root, "schedules", "monthsAfter", 2); })},
        {"schedule at no time",
         edited([](QJsonObject& root) { editFirst(root, "schedules", "start", "25:00"); })},
        {"local event ending before it starts",
         edited([](QJsonObject& root) { editFirst(root, "localEvents", "end", "08:00"); })},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        // A fixed school Wednesday as the anchor, so each throw comes from the edit and not from
        // the day.
        EXPECT_THROW(DemoYearBuilder::build(file, QDate(2026, 5, 13)), DemoDataError);
    }
}

// The same file and day must give the same paths and fields in the same order.
TEST(DemoYearBuilderTest, TheSameFileAndDayGiveTheSameDocuments) {
    const DemoYear first = DemoYearBuilder::build(shippedFile(), QDate(2026, 5, 13));
    const DemoYear second = DemoYearBuilder::build(shippedFile(), QDate(2026, 5, 13));
    ASSERT_EQ(first.documents.size(), second.documents.size());
    for (qsizetype i = 0; i < first.documents.size(); ++i) {
        EXPECT_EQ(first.documents[i].path, second.documents[i].path);
        EXPECT_EQ(first.documents[i].fields, second.documents[i].fields);
    }
}

}  // namespace
}  // namespace quillory
