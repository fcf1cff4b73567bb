/*
 * Builds a homeroom teacher's 2026 school year in the native document store for the startup
 * benchmarks. prepareSignedInTeacherWithAYear sets QUILLORY_SETTINGS_FILE, opens CloudServices on
 * the data folder, creates one user and hands that user's uid to seedTeacherYear. seedTeacherYear
 * writes every record under users/<uid>/years/2026 through a Seeder. The Seeder queues Set
 * operations and commits them 400 at a time. It commits whatever is left when it goes out of scope
 * at the end of seedTeacherYear.
 */
#include "bench/startup/teacher_year.h"

#include "platform/cloud/cloud_settings.h"
#include "platform/cloud/wire_codec.h"
#include "platform/cloud_native/cloud_services.h"
#include "platform/cloud_native/document_path.h"

#include <QDate>

namespace quillory::bench {
namespace {

// Used both as the path segment under years/ and as the schoolYear and year fields, so the records
// and the settings name the same year.
constexpr int kYear = 2026;
constexpr int kPupils = 25;
constexpr int kPeriods = 6;
// Number of queued writes per commit; a larger value means fewer but bigger commits.
constexpr int kBatch = 400;
constexpr int kTodos = 40;

// Ten subjects, picked by taking an index modulo the list size, so any non-negative index is in
// range.
const QStringList kSubjects{"국어", "수학", "사회", "과학", "영어", "체육", "음악", "미술", "도덕", "창체"};

class Seeder {
public:
    explicit Seeder(cloud_native::DocumentStore& store) : store_(store) {}
    // Commits the last partial batch. Without this, up to 399 trailing writes would never reach
    // the store.
    ~Seeder() { flush(); }

    void set(const QString& path, const QVariantMap& data) {
        // Encoding the map to wire form and decoding it again gives each value the type the wire
        // decoder produces, so the store gets the same kinds of values as the program's own
        // writes.
        writes_.append({cloud_native::WriteOperation::Kind::Set, cloud_native::parseDocumentPath(path),
                        cloud::wire::decodeMap(cloud::wire::encodeMap(data))});
        // The 400th queued write triggers a commit, and flush empties the list, so the count
        // starts again from zero.
        if (writes_.size() == kBatch)
            flush();
    }

private:
    void flush() {
        // An empty list is not committed, so the destructor commits nothing when the total is an
        // exact multiple of 400.
        if (!writes_.isEmpty())
            store_.commit(writes_);
        writes_.clear();
    }

    cloud_native::DocumentStore& store_;
    QList<cloud_native::WriteOperation> writes_;
};

}  // namespace

void prepareSignedInTeacherWithAYear(const QString& dataFolder, const QString& settingsFile) {
    // Set in this process before CloudServices is built, so anything that reads the variable
    // during construction sees settingsFile.
    qputenv("QUILLORY_SETTINGS_FILE", settingsFile.toUtf8());
    cloud_native::CloudServicesOptions options{dataFolder, cloud::demoAccount(), cloud::googleOAuthClientId(),
                                               cloud_native::PasswordHasher::Cost::Minimal};
    cloud_native::CloudServices services(options);
    const QString uid = services.accounts().createUser("teacher@example.com", "password123").account.uid;
    seedTeacherYear(services.store(), uid);
}

void seedTeacherYear(cloud_native::DocumentStore& store, const QString& uid) {
    Seeder seed(store);
    const QString user = QStringLiteral("users/%1").arg(uid);
    const QString year = QStringLiteral("%1/years/%2").arg(user).arg(kYear);
    // Marks the year and homeroom mode in the user's settings document, next to the year's
    // records.
    seed.set(user + "/settings/school", {{"schoolYear", kYear}, {"teacherMode", "homeroom"}});
    seed.set(year + "/classInfo/current", {{"grade", 5}, {"classNumber", 2}, {"year", kYear}});
    for (int number = 1; number <= kPupils; ++number) {
        seed.set(year + QStringLiteral("/students/s%1").arg(number),
                 {{"number", number}, {"name", QStringLiteral("학생%1").arg(number)}});
    }
    // Walks every day from 2026-03-02 to 2027-02-12 and skips Saturdays and Sundays (dayOfWeek 6
    // and 7), writing six logs per school day.
    for (QDate day(kYear, 3, 2); day <= QDate(kYear + 1, 2, 12); day = day.addDays(1)) {
        if (day.dayOfWeek() > 5)
            continue;
        for (int period = 1; period <= kPeriods; ++period) {
            // For example, 2026-03-02 is day 61 of the year, so period 1 takes subject (61 + 1) %
            // 10 = 2.
            const QString subject = kSubjects[(day.dayOfYear() + period) % kSubjects.size()];
            // Ids like 2026-03-02_1 are unique per day and period, so no log overwrites another.
            seed.set(year + QStringLiteral("/classLogs/%1_%2").arg(day.toString("yyyy-MM-dd")).arg(period),
                     {{"date", day.toString("yyyy-MM-dd")},
                      {"period", period},
                      {"subject", subject},
                      {"content", QStringLiteral("%1 %2차시").arg(subject).arg(period)}});
        }
    }
    // Twelve documents, 2026-03 through 2027-02. Each holds the same single mark, s4 absent under
    // key "3".
    for (QDate month(kYear, 3, 1); month <= QDate(kYear + 1, 2, 1); month = month.addMonths(1)) {
        seed.set(year + "/attendance/" + month.toString("yyyy-MM"),
                 {{"marks", QVariantMap{{"3", QVariantMap{{"s4", "absent"}}}}}});
    }
    // What the dashboard shows besides the class: the week's timetable, to-dos, school events and own
    // schedules spread over the year.
    for (int semester = 1; semester <= 2; ++semester) {
        // The marker tells the reader there is no older semester-less timetable to take over.
        if (semester == 1)
            seed.set(year + "/timetable/1", {{"migratedFromLegacy", true}});
        // Two semesters of five weekdays and six periods each give 60 entries. Weekday 1, period 1
        // takes subject (6 + 1) % 10 = 7.
        for (int weekday = 1; weekday <= 5; ++weekday) {
            for (int period = 1; period <= kPeriods; ++period)
                seed.set(
                    year +
                        QStringLiteral("/timetable/%1/entries/%2_%3").arg(semester).arg(weekday).arg(period),
                    {{"weekday", weekday},
                     {"period", period},
                     {"subject", kSubjects[(weekday * kPeriods + period) % kSubjects.size()]},
                     {"isSpecialist", false}});
        }
    }
    // To-do t0 is created at 08:00 on March 2, and each later to-do one hour after the one before.
    const QDateTime created(QDate(kYear, 3, 2), QTime(8, 0));
    for (int index = 0; index < kTodos; ++index) {
        // Every third to-do (index 0, 3, 6 and so on) is completed.
        QVariantMap todo{{"title", QStringLiteral("할 일 %1").arg(index + 1)},
                         {"isCompleted", index % 3 == 0},
                         {"createdAt", created.addSecs(index * 3600)}};
        // Only even indexes get a deadline, index × 5 days after March 2. For example, index 2 is
        // due March 12.
        if (index % 2 == 0)
            todo.insert("deadline", QDateTime(QDate(kYear, 3, 2).addDays(index * 5), QTime(0, 0)));
        seed.set(year + QStringLiteral("/todos/t%1").arg(index), todo);
    }
    // Steps nine days at a time from March 4. Each step writes a school event on that day and a
    // local schedule dated two days later, with ids built from the date so that none repeat.
    for (QDate day(kYear, 3, 4); day <= QDate(kYear + 1, 2, 12); day = day.addDays(9)) {
        seed.set(year + "/schoolEvents/event_" + day.toString("yyyyMMdd"),
                 {{"title", QStringLiteral("학교 행사")},
                  {"date", QDateTime(day, QTime(0, 0))},
                  {"scope", "allDay"},
                  {"category", QStringLiteral("행사")},
                  {"affectsHours", false}});
        seed.set(year + "/localSchedules/s" + day.toString("yyyyMMdd"),
                 {{"title", QStringLiteral("상담")},
                  {"date", QDateTime(day.addDays(2), QTime(0, 0))},
                  {"isAllDay", true}});
    }
}

}  // namespace quillory::bench
