/*
 * Checks the provider that runs the legacy-data migration for the signed-in user, through a
 * ProviderContainer wired to a local cloud fixture. Each test seeds a user's legacy student and,
 * optionally, school settings, keeps the provider alive with an empty listener, then polls the
 * stored migration state and the per-year student collections. A run starts only while the
 * provider is subscribed and someone is signed in. It takes the year from the user's settings, or
 * else the clock's default, and runs again when another user signs in.
 */
#include "app/core/services/migration_providers.h"

#include "app/features/settings/providers/settings_providers.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

class Phase95MigrationProviderTest : public ::testing::Test {
protected:
    // One legacy student is always seeded; the settings document only when a year is given, so the
    // no-settings path can be tested too.
    void seedUser(const QString& uid, std::optional<int> settingsYear) {
        cloud_.seed("users/" + uid + "/students/s1", {{"name", "김하늘"}});
        if (settingsYear) {
            cloud_.seed("users/" + uid + "/settings/school",
                        SchoolSettings{*settingsYear, std::nullopt, TeacherMode::homeroom}.toJson());
        }
    }
    QVariantMap state(const QString& uid) {
        return test::await(cloud_.db().doc("users/" + uid + "/settings/phase95_migration").get()).data();
    }
    bool migrated(const QString& uid) { return state(uid).value("legacyMigrated").toBool(); }
    int studentsIn(const QString& uid, int year) {
        return int(
            test::await(
                cloud_.db().collection(QStringLiteral("users/%1/years/%2/students").arg(uid).arg(year)).get())
                .size());
    }
    // The listener does nothing; holding the subscription is what keeps the provider alive and
    // lets its run go on.
    void watchMigration() {
        subscription_ = container_.listen(phase95MigrationProvider, [](const auto&, const auto&) {});
    }

    // Before March the default school year is the previous one: 2026 here, while the user's own is 2027.
    test::FakeClock clock_{QDateTime(QDate(2027, 2, 10), QTime(9, 0))};
    test::IsolatedSettings settings_;
    test::CloudFixture cloud_;
    state::ProviderContainer container_{{cloudAppProvider.overrideWithValue(&cloud_.app()),
                                         sharedPreferencesProvider.overrideWithValue(nullptr)}};
    state::ProviderSubscription subscription_;
};

TEST_F(Phase95MigrationProviderTest, RunsIntoTheUsersOwnYearOnceTheirSettingsArrive) {
    const QString uid = cloud_.signInNewUser().uid;
    seedUser(uid, 2027);

    watchMigration();

    ASSERT_TRUE(test::waitUntil([&] { return migrated(uid); }));
    EXPECT_EQ(studentsIn(uid, 2027), 1);
    EXPECT_EQ(studentsIn(uid, 2026), 0);
    EXPECT_EQ(state(uid).value("migratedToYear"), 2027);
}

TEST_F(Phase95MigrationProviderTest, RunsAgainAtEveryLaterSignIn) {
    const QString second = cloud_.signInNewUser("second@example.com").uid;
    seedUser(second, 2030);
    cloud_.signOut();
    const QString first = cloud_.signInNewUser().uid;
    seedUser(first, std::nullopt);

    watchMigration();
    ASSERT_TRUE(test::waitUntil([&] { return migrated(first); }));
    EXPECT_EQ(studentsIn(first, 2026), 1);  // no settings document: the defaults' year is the user's own

    cloud_.signOut();
    cloud_.signIn("second@example.com");
    ASSERT_TRUE(test::waitUntil([&] { return migrated(second); }));
    EXPECT_EQ(studentsIn(second, 2030), 1);
}

// The sign-up signs the new account in and straight out again, with no shell watching: no run starts
// for that short session.
TEST_F(Phase95MigrationProviderTest, NothingRunsWhileNobodyWatches) {
    watchMigration();
    // Waits for a settled value before closing; draining events afterwards lets the unsubscribe
    // take effect before the sign-in below.
    ASSERT_TRUE(test::waitUntil([&] { return container_.read(phase95MigrationProvider).hasValue(); }));
    subscription_.close();
    test::drainEvents();

    const QString uid = cloud_.signInNewUser().uid;
    seedUser(uid, 2027);
    // Gives an unwatched run 300 ms to write its state if one had started; the empty state then
    // shows that none did.
    QTest::qWait(300);
    EXPECT_TRUE(state(uid).isEmpty());
    EXPECT_EQ(studentsIn(uid, 2027), 0);

    watchMigration();  // the shell comes up
    EXPECT_TRUE(test::waitUntil([&] { return migrated(uid); }));
}

TEST_F(Phase95MigrationProviderTest, SignedOutNothingRuns) {
    watchMigration();
    ASSERT_TRUE(test::waitUntil([&] { return container_.read(phase95MigrationProvider).hasValue(); }));
    EXPECT_FALSE(container_.read(phase95MigrationProvider).requireValue());
}

}  // namespace
}  // namespace quillory
