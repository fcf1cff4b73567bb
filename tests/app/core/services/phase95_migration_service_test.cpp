/*
 * Exercises the service that copies a user's legacy per-user collections into
 * users/<uid>/years/<year>/, against a local cloud fixture with a fixed clock. The fixture signs a
 * new user in on construction. Its helpers seed legacy or 2026-target documents, run
 * migrateIfNeeded, and read back collections and the settings/phase95_migration state document.
 * The tests follow that document's completed and failed lists, legacyMigrated flag and completedAt
 * through full runs, partial failures, interrupted runs, pre-filled targets, overlapping calls and
 * a closed service. Log lines caught by MigrationLog pin the order and counts the service reports.
 */
#include "app/core/services/phase95_migration_service.h"

#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/logged_messages.h"
#include "tests/support/wait.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Collects the migration's debug lines while it lives.
class MigrationLog : public test::LoggedMessages {
public:
    // Keeps only messages that start with the migration's tag, so other logging cannot shift the
    // exact line counts asserted below.
    MigrationLog() : LoggedMessages(QStringLiteral("[Phase95Migration]"), Match::StartsWith) {}
};

// Each student gets a createdAt one microsecond apart from the others, so a copy that dropped or
// mixed up the timestamp fails sameFields.
QVariantMap student(int number) {
    return {{"name", QStringLiteral("학생%1").arg(number)},
            {"number", number},
            {"createdAt", QVariant::fromValue(cloud::Timestamp::fromMicros(1'700'000'000'000'000 + number))}};
}

class Phase95MigrationServiceTest : public test::CloudTest {
protected:
    // uid_ is initialised before service_, so the user is already signed in when the service is
    // constructed.
    Phase95MigrationServiceTest() : uid_(cloud.signInNewUser().uid) {}

    void seedLegacy(const QString& path, const QVariantMap& data) {
        cloud.seed("users/" + uid_ + "/" + path, data);
    }
    void seedTarget(const QString& path, const QVariantMap& data) {
        cloud.seed("users/" + uid_ + "/years/2026/" + path, data);
    }
    // Many legacy documents at once, through the user's own batches (one store commit per 400).
    void seedLegacyLogs(int count) {
        // For 850 documents the starts are 0, 400 and 800, giving batches of 400, 400 and 50.
        for (int start = 0; start < count; start += 400) {
            cloud::WriteBatch batch = cloud.db().batch();
            for (int i = start; i < std::min(count, start + 400); ++i) {
                // Ids are padded to three digits (log007, log123), so their string order matches
                // i, which the index-based checks rely on.
                batch.set(cloud.db().doc(
                              QStringLiteral("users/%1/workLogs/log%2").arg(uid_).arg(i, 3, 10, QChar('0'))),
                          student(i));
            }
            test::await(batch.commit());
        }
    }
    void migrate(int year = 2026) { test::await(service_.migrateIfNeeded(year)); }

    // Results come back in id order, and the tests index them that way: "new" sorts before "s1".
    QList<cloud::DocumentSnapshot> documents(const QString& path) {
        return test::await(cloud.db().collection("users/" + uid_ + "/" + path).get()).docs();
    }
    QVariantMap state() {
        return test::await(cloud.db().doc("users/" + uid_ + "/settings/phase95_migration").get()).data();
    }

    // completedAt is expected to equal this instant, so the service takes its time from the fake
    // clock.
    test::FakeClock clock_{QDateTime(QDate(2026, 3, 2), QTime(8, 30))};
    QString uid_;
    Phase95MigrationService service_{&cloud.auth(), &cloud.db()};
};

// The service's own collection list as a QVariantList, the form stored in completedCollections.
QVariantList allNames() {
    QVariantList names;
    for (const QString& name : Phase95MigrationService::collections())
        names.append(name);
    return names;
}

TEST_F(Phase95MigrationServiceTest, CopiesTheLegacyLayoutIntoTheYearOnce) {
    seedLegacy("classInfo/current", {{"grade", 3}, {"classNumber", 2}});
    for (int i = 1; i <= 3; ++i)
        seedLegacy(QStringLiteral("students/s%1").arg(i), student(i));
    seedLegacy("attendance/2026-03-02", {{"note", "월요일"}});
    seedLegacy("attendance/2026-03-02/records/s1", {{"mark", "sickAbsence"}});
    // A month document sits beside the day documents: it is copied, but its records subcollection
    // is not, as checked below.
    seedLegacy("attendance/2026-03", {{"marks", QVariantMap{{"s1", QVariantMap{{"2", "sickAbsence"}}}}}});
    seedLegacy("attendance/2026-03/records/s1", {{"mark", "never copied"}});
    seedLegacy("evaluations/국어", {{"areas", QVariantList{"읽기"}}});
    seedLegacy("evaluations/국어/results/s2", {{"comment", "잘함"}});
    MigrationLog log;

    migrate();

    EXPECT_TRUE(
        test::sameFields(documents("years/2026/classInfo").at(0).data(), {{"grade", 3}, {"classNumber", 2}}));
    const auto students = documents("years/2026/students");
    ASSERT_EQ(students.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(students.at(i).id(), QStringLiteral("s%1").arg(i + 1));
        EXPECT_TRUE(test::sameFields(students.at(i).data(), student(i + 1)));
    }
    EXPECT_EQ(documents("years/2026/attendance").size(), 2);
    EXPECT_EQ(documents("years/2026/attendance/2026-03-02/records").size(), 1);
    EXPECT_TRUE(documents("years/2026/attendance/2026-03/records").isEmpty());
    EXPECT_TRUE(test::sameFields(documents("years/2026/evaluations/국어/results").at(0).data(),
                                 {{"comment", "잘함"}}));
    EXPECT_EQ(documents("students").size(), 3);  // the old place is left as it was

    EXPECT_TRUE(test::sameFields(
        state(), {{"legacyMigrated", true},
                  {"migratedToYear", 2026},
                  {"completedCollections", allNames()},
                  {"failedCollections", QVariantList()},
                  {"completedAt", QVariant::fromValue(cloud::Timestamp::fromDateTime(clock_.now()))}}));
    // 19 lines: one start line, one ✓ for each of the 17 collections, and the result line.
    ASSERT_EQ(log.lines.size(), 19);
    EXPECT_EQ(log.lines.first(), "[Phase95Migration] start — year=2026, pending=17 collections");
    EXPECT_EQ(log.lines.at(1), "[Phase95Migration] ✓ classInfo");
    EXPECT_EQ(log.lines.last(), "[Phase95Migration] result: done=true, completed=17/17, failed=0");

    log.lines.clear();
    // A legacy document added after success is not picked up: the flag alone makes the second run
    // skip.
    seedLegacy("students/s4", student(4));
    migrate();
    EXPECT_EQ(log.lines, QStringList{"[Phase95Migration] already done, skip"});
    EXPECT_EQ(documents("years/2026/students").size(), 3);
}

// 850 documents go in batches of 400, 400 and 50; when the last batch fails, the next run copies the
// 50 still missing instead of taking the half-filled target for the user's own data.
TEST_F(Phase95MigrationServiceTest, RetryAfterAPartialCopyResumesIt) {
    seedLegacyLogs(850);
    // Commits: one progress mark per collection up to workLogs (the 7th), then its three batches.
    cloud.faults().failCommit(10);
    MigrationLog log;

    migrate();

    EXPECT_EQ(documents("years/2026/workLogs").size(), 800);
    const QVariantMap afterFailure = state();
    // The failed run records its partial progress: 16 collections done, workLogs failed, and no
    // completedAt.
    EXPECT_EQ(afterFailure.value("legacyMigrated"), false);
    EXPECT_EQ(afterFailure.value("failedCollections"), QVariantList{"workLogs"});
    EXPECT_EQ(afterFailure.value("completedCollections").toList().size(), 16);
    EXPECT_FALSE(afterFailure.contains("completedAt"));
    EXPECT_TRUE(log.lines.contains(QRegularExpression("^\\[Phase95Migration\\] ✗ workLogs: .+")));
    EXPECT_EQ(log.lines.last(), "[Phase95Migration] result: done=false, completed=16/17, failed=1");

    // Meanwhile the user edits a copied document in the new year: the retry keeps the edit.
    seedTarget("workLogs/log000", {{"name", "고친 기록"}});
    log.lines.clear();
    // Only workLogs is pending now, and the 800 documents already there are not overwritten, so
    // log000 keeps the user's edit.
    migrate();

    const auto copied = documents("years/2026/workLogs");
    ASSERT_EQ(copied.size(), 850);
    for (int i = 1; i < 850; ++i)
        EXPECT_TRUE(test::sameFields(copied.at(i).data(), student(i))) << i;
    EXPECT_TRUE(test::sameFields(copied.at(0).data(), {{"name", "고친 기록"}}));
    EXPECT_EQ(state().value("legacyMigrated"), true);
    EXPECT_EQ(log.lines.first(), "[Phase95Migration] start — year=2026, pending=1 collections");
}

// A run that ends before its result is written (the program closed) leaves its current collection
// marked, so the next run finishes that one as well as the ones never reached.
TEST_F(Phase95MigrationServiceTest, RunCutShortIsFinishedByTheNextOne) {
    for (int i = 1; i <= 5; ++i)
        seedLegacy(QStringLiteral("students/s%1").arg(i), student(i));
    seedLegacy("todos/t1", {{"title", "준비물"}});
    seedTarget("students/s1", student(1));
    seedTarget("students/s2", student(2));
    // The stored state of an interrupted run: students is marked failed with two of its five
    // documents copied, classInfo is done, and legacyMigrated is absent.
    cloud.seed("users/" + uid_ + "/settings/phase95_migration",
               {{"failedCollections", QVariantList{"students"}},
                {"completedCollections", QVariantList{"classInfo"}}});

    migrate();

    EXPECT_EQ(documents("years/2026/students").size(), 5);
    EXPECT_EQ(documents("years/2026/todos").size(), 1);
    EXPECT_EQ(state().value("legacyMigrated"), true);
}

// Screens may write into a year before the migration reaches it: the legacy documents the target lacks
// are copied all the same, and what the target holds is kept.
TEST_F(Phase95MigrationServiceTest, APreFilledTargetGetsWhatItLacksAndKeepsWhatItHolds) {
    seedLegacy("students/s1", student(1));
    seedLegacy("students/s2", student(2));
    seedTarget("students/s1", {{"name", "고친 이름"}});
    seedTarget("students/new", student(9));
    seedLegacy("evaluations/국어", {{"areas", QVariantList{"읽기"}}});
    seedLegacy("evaluations/국어/results/s2", {{"comment", "잘함"}});
    seedTarget("evaluations/국어", {{"areas", QVariantList{"쓰기"}}});
    seedTarget("evaluations/국어/results/s3", {{"comment", "새 기록"}});

    migrate();

    const auto students = documents("years/2026/students");
    ASSERT_EQ(students.size(), 3);
    // The target's own student "new" and its edited s1 survive; only s2 comes from the legacy
    // side.
    EXPECT_EQ(students.at(0).id(), "new");
    EXPECT_TRUE(test::sameFields(students.at(1).data(), {{"name", "고친 이름"}}));
    EXPECT_TRUE(test::sameFields(students.at(2).data(), student(2)));
    // The parent evaluation document in the target keeps its own areas rather than the legacy
    // ones.
    EXPECT_TRUE(test::sameFields(documents("years/2026/evaluations").at(0).data(),
                                 {{"areas", QVariantList{"쓰기"}}}));
    const auto results = documents("years/2026/evaluations/국어/results");
    ASSERT_EQ(results.size(), 2);
    // The legacy result s2 is added beside the target's s3.
    EXPECT_TRUE(test::sameFields(results.at(0).data(), {{"comment", "잘함"}}));
    EXPECT_TRUE(test::sameFields(results.at(1).data(), {{"comment", "새 기록"}}));
    EXPECT_EQ(state().value("legacyMigrated"), true);
}

TEST_F(Phase95MigrationServiceTest, OnlyTheStoredFailuresAreRetried) {
    QVariantList completed = allNames();
    completed.removeAll("todos");
    completed.removeAll("students");
    // The non-string entry 7 among the failures is not counted: pending is 2, not 3.
    cloud.seed("users/" + uid_ + "/settings/phase95_migration",
               {{"legacyMigrated", false},
                {"completedCollections", completed},
                {"failedCollections", QVariantList{"todos", "students", 7}}});
    seedLegacy("todos/t1", {{"title", "준비물"}});
    seedLegacy("classInfo/current", {{"grade", 3}});
    MigrationLog log;

    migrate(2027);

    EXPECT_EQ(test::await(cloud.db().collection("users/" + uid_ + "/years/2027/todos").get()).size(), 1);
    // classInfo is marked completed, so its legacy document is not copied, even into a year never
    // migrated before.
    EXPECT_TRUE(test::await(cloud.db().collection("users/" + uid_ + "/years/2027/classInfo").get()).empty());
    EXPECT_EQ(log.lines, (QStringList{"[Phase95Migration] start — year=2027, pending=2 collections",
                                      "[Phase95Migration] ✓ todos", "[Phase95Migration] ✓ students",
                                      "[Phase95Migration] result: done=true, completed=17/17, failed=0"}));
    // The recorded year is the one passed to migrateIfNeeded.
    EXPECT_EQ(state().value("migratedToYear"), 2027);
}

TEST_F(Phase95MigrationServiceTest, EverythingCompletedOnlySetsTheFlag) {
    cloud.seed("users/" + uid_ + "/settings/phase95_migration", {{"completedCollections", allNames()}});
    MigrationLog log;

    migrate();

    EXPECT_EQ(log.lines, QStringList{"[Phase95Migration] all already completed, set flag"});
    // This path writes no failedCollections key, unlike a full run.
    EXPECT_TRUE(test::sameFields(
        state(), {{"legacyMigrated", true},
                  {"migratedToYear", 2026},
                  {"completedCollections", allNames()},
                  {"completedAt", QVariant::fromValue(cloud::Timestamp::fromDateTime(clock_.now()))}}));
}

TEST_F(Phase95MigrationServiceTest, UnreadableStateEndsTheRunWithItsError) {
    // completedCollections holds a string instead of a list; the run throws before copying
    // anything.
    cloud.seed("users/" + uid_ + "/settings/phase95_migration", {{"completedCollections", "classInfo"}});
    seedLegacy("students/s1", student(1));

    EXPECT_THROW(migrate(), std::exception);
    EXPECT_TRUE(documents("years/2026/students").isEmpty());
}

TEST_F(Phase95MigrationServiceTest, TwoRunsNeverOverlap) {
    for (int i = 1; i <= 3; ++i)
        seedLegacy(QStringLiteral("students/s%1").arg(i), student(i));
    MigrationLog log;

    // Both calls start before either is awaited; the second runs after the first, finds the flag
    // set and skips.
    auto first = service_.migrateIfNeeded(2026);
    auto second = service_.migrateIfNeeded(2026);
    test::await(std::move(first));
    test::await(std::move(second));

    // Exactly one start line shows the two runs did not interleave.
    EXPECT_EQ(log.lines.count("[Phase95Migration] start — year=2026, pending=17 collections"), 1);
    EXPECT_EQ(log.lines.last(), "[Phase95Migration] already done, skip");
    EXPECT_EQ(documents("years/2026/students").size(), 3);
}

TEST_F(Phase95MigrationServiceTest, AClosedServiceStartsNoRunAndStopsTheOneUnderWay) {
    seedLegacy("students/s1", student(1));
    MigrationLog log;

    auto first = service_.migrateIfNeeded(2026);   // reading its state
    auto second = service_.migrateIfNeeded(2026);  // waiting for its turn
    // close() comes while the first run is still reading state and the second is queued: neither
    // logs, writes state or copies.
    service_.close();
    test::await(std::move(first));
    test::await(std::move(second));

    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();
    EXPECT_TRUE(state().isEmpty());
    EXPECT_TRUE(documents("years/2026/students").isEmpty());
}

TEST(Phase95MigrationServiceSignedOutTest, DemoAccountAndSignedOutDoNothing) {
    test::IsolatedSettings settings;
    test::CloudFixture cloud;
    Phase95MigrationService service(&cloud.auth(), &cloud.db());
    MigrationLog log;

    // Signed out, the call returns without logging.
    test::await(service.migrateIfNeeded(2026));

    const QString demo = cloud.signInDemo().uid;
    // A demo account with legacy data still gets no run and no state document.
    cloud.seed("users/" + demo + "/students/s1", student(1));
    test::await(service.migrateIfNeeded(2026));

    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_FALSE(test::await(cloud.db().doc("users/" + demo + "/settings/phase95_migration").get()).exists());
}

}  // namespace
}  // namespace quillory
