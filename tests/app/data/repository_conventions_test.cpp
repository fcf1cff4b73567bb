/*
 * Checks conventions shared by the repositories. While no one is signed in, each listed watch or
 * write throws a StateError whose user message names its repository; two message wordings are in
 * use. A repository built while signed out writes for whoever signs in later. Under the demo
 * account, students live directly below the user document with no year segment, while specialist
 * class logs stay below the year.
 */
#include "app/core/utils/state_error.h"
#include "app/data/repositories/class_info_repository.h"
#include "app/data/repositories/class_log_repository.h"
#include "app/data/repositories/semester_settings_repository.h"
#include "app/data/repositories/settings_repository.h"
#include "app/data/repositories/specialist_class_log_repository.h"
#include "app/data/repositories/specialist_timetable_repository.h"
#include "app/data/repositories/student_repository.h"
#include "app/data/repositories/timetable_repository.h"
#include "tests/app/data/data_layer_test.h"

namespace quillory {
namespace {

// stateErrorOf gives an empty string when no StateError is thrown, and any other exception type
// escapes and fails the test.
class RepositoryConventionsTest : public test::DataLayerTest {
protected:
    // The StateError text of an operation, or "" when it did not fail with one.
    static QString stateErrorOf(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const StateError& error) {
            return error.userMessage();
        }
        return QString();
    }
};

// The repositories are built before signOut, so each case shows that the signed-in user is looked
// up when an operation runs.
TEST_F(RepositoryConventionsTest, EveryOperationFailsWithItsRepositorysTextWhileSignedOut) {
    cloud::AuthClient* a = auth();
    cloud::CloudDatabase* d = db();
    const StudentRepository students(a, d, 2026);
    const TimetableRepository timetable(a, d, 2026);
    const SpecialistTimetableRepository specialistTimetable(a, d, 2026);
    const ClassInfoRepository classInfo(a, d, 2026);
    const ClassLogRepository classLogs(a, d, 2026);
    const SpecialistClassLogRepository specialistLogs(a, d, 2026);
    const SemesterSettingsRepository semesters(a, d, 2026);
    const SettingsRepository settingsRepository(a, d);
    cloud.signOut();

    const QDateTime monday(QDate(2026, 3, 2), QTime(0, 0));
    const struct {
        std::function<void()> operation;
        QString text;
    } cases[] = {
        {[&] { students.watchStudents(); }, "StudentRepository: 로그인된 사용자가 없습니다"},
        {[&] { test::await(students.deleteStudent("s1")); }, "StudentRepository: 로그인된 사용자가 없습니다"},
        {[&] { timetable.watchTimetable(1); }, "TimetableRepository: 로그인된 사용자가 없습니다"},
        {[&] { test::await(timetable.upsertEntry({}, 1)); },
         "TimetableRepository: 로그인된 사용자가 없습니다"},
        {[&] { test::await(timetable.copyTimetable(6)); }, "TimetableRepository: 로그인된 사용자가 없습니다"},
        {[&] { specialistTimetable.watchAll(2); }, "SpecialistTimetableRepository: 로그인 필요"},
        {[&] { test::await(specialistTimetable.deleteCell(1, 1, 1)); },
         "SpecialistTimetableRepository: 로그인 필요"},
        {[&] { classInfo.watchCurrent(); }, "ClassInfoRepository: 로그인된 사용자가 없습니다"},
        {[&] { test::await(classInfo.save({})); }, "ClassInfoRepository: 로그인된 사용자가 없습니다"},
        {[&] { classLogs.watchWeek(monday); }, "ClassLogRepository: 로그인된 사용자가 없습니다"},
        {[&] {
             test::await(classLogs.applyAutoAdjust({{monday, 1, "음악"}}));
         },
         "ClassLogRepository: 로그인된 사용자가 없습니다"},
        {[&] {
             test::await(classLogs.revertAutoAdjust({{"2026-03-02_1", "음악"}}));
         },
         "ClassLogRepository: 로그인된 사용자가 없습니다"},
        {[&] { specialistLogs.watchWeek(monday); }, "SpecialistClassLogRepository: 로그인 필요"},
        {[&] { test::await(specialistLogs.remove("x")); }, "SpecialistClassLogRepository: 로그인 필요"},
        {[&] { semesters.watch(); }, "SemesterSettingsRepository: 로그인된 사용자가 없습니다"},
        {[&] { test::await(semesters.save({})); }, "SemesterSettingsRepository: 로그인된 사용자가 없습니다"},
        {[&] { settingsRepository.watchSchoolSettings(); }, "SettingsRepository: 로그인된 사용자가 없습니다"},
    };
    // A case that throws nothing yields an empty string and so fails against its expected text.
    for (const auto& c : cases)
        EXPECT_EQ(stateErrorOf(c.operation), c.text);

    // Built while signed out, a repository works for whoever signs in next.
    const QString next = cloud.signInNewUser().uid;
    // students was built while signed out and is const, yet the add lands under the new user's
    // uid.
    test::await(students.addStudent(Student{QString(), "하늘", 3, 2, 1, {}, {}, {}, {}}));
    EXPECT_EQ(idsIn(QStringLiteral("users/%1/years/2026/students").arg(next)).size(), 1);
}

// The demo account's students are read from users/<uid>/students, while its specialist class logs
// are read from users/<uid>/years/2026.
TEST_F(RepositoryConventionsTest, TheDemoAccountKeepsMostRecordsBelowItsUserDocument) {
    const QString demo = cloud.signInDemo().uid;
    cloud.seed(QStringLiteral("users/%1/students/s1").arg(demo), {{"name", "체험"}, {"number", 1}});
    cloud.seed(QStringLiteral("users/%1/years/2026/specialistClassLogs/2026-03-02_1_5_2").arg(demo),
               {{"date", QVariant::fromValue(
                             cloud::Timestamp::fromDateTime(QDateTime(QDate(2026, 3, 2), QTime(0, 0))))},
                {"period", 1}});
    // One student is found, so the demo roster reads the path without the year segment seeded
    // above.
    test::StreamProbe<QList<Student>> roster(StudentRepository(auth(), db(), 2026).watchStudents());
    EXPECT_EQ(roster.latest().size(), 1);
    test::StreamProbe<QList<SpecialistClassLogEntry>> week(
        SpecialistClassLogRepository(auth(), db(), 2026)
            .watchWeek(QDateTime(QDate(2026, 3, 2), QTime(0, 0))));
    // The week starting March 2 finds the seeded log, so demo specialist logs are still read below
    // the year.
    EXPECT_EQ(week.latest().size(), 1);
}

}  // namespace
}  // namespace quillory
