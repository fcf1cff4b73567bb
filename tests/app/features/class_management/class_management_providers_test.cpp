/*
 * Exercises the class-management providers against a cloud fixture: the month window for school
 * events, the maximum periods for each teacher mode, rebuilding lists when the school year
 * changes, what signed-out reads give, and a refused read. The fixture signs in a fresh user,
 * builds a provider container whose cloud app is the fixture's own, and seeds documents under that
 * user's year paths. `until` subscribes to a provider and stores the subscription in
 * `subscriptions_`, so the provider stays alive while the test polls it. Settings must be seeded
 * through `useSettings` before year-scoped providers are read, because those providers follow the
 * stored school year.
 */
#include "app/core/utils/stored_fields.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/hours_target_providers.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Midnight at the start of the given day, the form every seeded date is stored in.
QDateTime at(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(0, 0));
}

class ClassManagementProvidersTest : public ::testing::Test {
protected:
    // Members are built in declaration order: the fake clock (10 March 2026) and isolated settings
    // come first, then `cloud_`, so `signInNewUser` runs on a built fixture, and `uid_` is set
    // before `container_` is created. Reordering the fields would break this chain. Subclasses
    // pass extra overrides here.
    explicit ClassManagementProvidersTest(std::vector<state::Override> overrides = {})
        : uid_(cloud_.signInNewUser().uid), container_(withCloud(std::move(overrides))) {}

    // Keeps a provider alive and waits until `accept` holds for its value.
    template <typename P, typename Accept>
    typename P::Value until(const P& provider, Accept accept) {
        // The empty listener only holds the provider open; without it the provider could be
        // disposed between reads and restart its query.
        subscriptions_.push_back(container_.listen(provider, [](const auto&, const auto&) {}));
        // EXPECT rather than ASSERT, so a timeout is reported and the latest value is still
        // returned.
        EXPECT_TRUE(test::waitUntil([&] { return accept(container_.read(provider)); }));
        return container_.read(provider);
    }
    template <typename P>
    auto valueOf(const P& provider) {
        // Waits past loading, then takes the loaded value out of the async wrapper.
        return until(provider, [](const auto& value) { return !value.isLoading(); }).requireValue();
    }

    // For example, uid "u1" and 2026 give "users/u1/years/2026".
    QString yearPath(int year) const { return QStringLiteral("users/%1/years/%2").arg(uid_).arg(year); }
    void seedClass(int year, const QVariantMap& data) {
        cloud_.seed(yearPath(year) + "/classInfo/current", data);
    }
    // Every event goes under the 2026 year whatever its dates; "endDate" is written only for
    // multi-day events, so a one-day event has no end field at all.
    void seedEvent(const QString& id, QDate first, std::optional<QDate> last = std::nullopt) {
        QVariantMap data{{"title", id},
                         {"date", stored::timestamp(at(first.year(), first.month(), first.day()))}};
        if (last)
            data.insert("endDate", stored::timestamp(at(last->year(), last->month(), last->day())));
        cloud_.seed(yearPath(2026) + "/schoolEvents/" + id, data);
    }
    // Seeds the school settings, then blocks until the settings provider reports both the year and
    // the mode, so later reads of year-scoped providers already follow them.
    void useSettings(int year, TeacherMode mode = TeacherMode::homeroom) {
        cloud_.seed("users/" + uid_ + "/settings/school", SchoolSettings{year, std::nullopt, mode}.toJson());
        until(schoolSettingsProvider, [&](const auto& settings) {
            return settings.value() && settings.value()->schoolYear == year &&
                   settings.value()->teacherMode == mode;
        });
    }

    test::FakeClock clock_{at(2026, 3, 10)};
    test::IsolatedSettings settings_;
    test::CloudFixture cloud_;
    QString uid_;
    state::ProviderContainer container_;
    std::vector<state::ProviderSubscription> subscriptions_;

private:
    // Appends to the caller's overrides: the cloud app points at the fixture and shared
    // preferences are null.
    std::vector<state::Override> withCloud(std::vector<state::Override> overrides) {
        overrides.push_back(cloudAppProvider.overrideWithValue(&cloud_.app()));
        overrides.push_back(sharedPreferencesProvider.overrideWithValue(nullptr));
        return overrides;
    }
};

// Worked case: for 17 March 2026, 1 March minus 32 days is 28 January and the window ends on 2
// April. For 1 March 2028, February has 29 days, so the start moves to 29 January.
TEST_F(ClassManagementProvidersTest, TheMonthWindowReachesBackThirtyTwoDaysAndIntoTheNextMonth) {
    const struct {
        QDate key;
        QDate first;
        QDate last;
    } cases[] = {
        {QDate(2026, 3, 17), QDate(2026, 1, 28), QDate(2026, 4, 2)},
        {QDate(2026, 12, 31), QDate(2026, 10, 30), QDate(2027, 1, 2)},
        {QDate(2028, 3, 1), QDate(2028, 1, 29), QDate(2028, 4, 2)},  // a leap February
    };
    // The key date is streamed on failure so a broken case is identifiable.
    for (const auto& c : cases)
        EXPECT_EQ(MonthCalendarWindow::of(c.key), (MonthCalendarWindow{c.first, c.last}))
            << c.key.toString().toStdString();
    // Two days of one month are one member, and one live query.
    EXPECT_EQ(&schoolEventsForMonthProvider(QDate(2026, 3, 2)),
              &schoolEventsForMonthProvider(QDate(2026, 3, 30)));
    // Family members are keyed by month, not by day: the same address for two March dates, a
    // different one for April.
    EXPECT_NE(&schoolEventsForMonthProvider(QDate(2026, 3, 2)),
              &schoolEventsForMonthProvider(QDate(2026, 4, 2)));
    EXPECT_EQ(&customHolidaysForMonthProvider(QDate(2026, 3, 2)),
              &customHolidaysForMonthProvider(QDate(2026, 3, 9)));
}

// The April window runs from 28 February (1 April minus 32 days) to 2 May. "long" (25 February to
// 5 April) overlaps it, "endedBefore" ends on 27 February, one day short, "inWindow" starts on the
// first day, "lastDay" on the last, and "afterWindow" one day past.
TEST_F(ClassManagementProvidersTest, AMonthsEventsIncludeLongEventsBegunBeforeItsWindow) {
    useSettings(2026);
    const QDate april(2026, 4, 1);
    seedEvent("long", april.addDays(-35), april.addDays(4));           // 40 days, into the month
    seedEvent("endedBefore", april.addDays(-40), april.addDays(-33));  // over before the window
    seedEvent("inWindow", april.addDays(-32));
    seedEvent("lastDay", QDate(2026, 5, 2));
    seedEvent("afterWindow", QDate(2026, 5, 3));

    QStringList ids;
    for (const SchoolEvent& event : valueOf(schoolEventsForMonthProvider(QDate(2026, 4, 20))))
        ids.append(event.id);
    // The expected order follows the start dates: 25 February, 28 February, 2 May.
    EXPECT_EQ(ids, (QStringList{"long", "inWindow", "lastDay"}));

    // A later edit that stretches an event into the window adds it to the live list.
    seedEvent("endedBefore", april.addDays(-40), april.addDays(-1));
    // April 1 names the same member that was read for April 20, so this checks the live list
    // already subscribed.
    const auto stretched = until(schoolEventsForMonthProvider(april), [](const auto& events) {
        return events.value() && events.value()->size() == 4;
    });
    // Stretched to end on 31 March, "endedBefore" now starts earliest (20 February) and so leads
    // the list.
    EXPECT_EQ(stretched.value()->first().id, "endedBefore");
}

// With no record the homeroom maximum falls back to 6; a stored 12 is read as 8. Once the mode is
// specialist, the active maximum follows the specialist settings' 5 instead.
TEST_F(ClassManagementProvidersTest, MaximumPeriodsFollowTheRecordAndTheTeacherMode) {
    useSettings(2026);
    EXPECT_EQ(valueOf(classInfoProvider), std::nullopt);
    EXPECT_EQ(container_.read(homeroomMaxPeriodsProvider), 6);

    seedClass(2026, {{"grade", 3}, {"classNumber", 2}, {"maxPeriods", 12}});
    until(classInfoProvider, [](const auto& info) { return info.value() && info.value()->has_value(); });
    EXPECT_EQ(container_.read(homeroomMaxPeriodsProvider), 8);
    // Kept alive so the active maximum updates when the mode changes below.
    subscriptions_.push_back(container_.listen(activeMaxPeriodsProvider, [](const auto&, const auto&) {}));
    EXPECT_EQ(container_.read(activeMaxPeriodsProvider), 8);

    cloud_.seed(yearPath(2026) + "/specialistSettings/current", {{"maxPeriods", 5}});
    useSettings(2026, TeacherMode::specialist);
    EXPECT_TRUE(test::waitUntil([&] { return container_.read(activeMaxPeriodsProvider) == 5; }));
}

// Both years hold class records, but only 2027 has specialist hours, so 2026 must read them as
// empty.
TEST_F(ClassManagementProvidersTest, ASchoolYearChangeRebuildsEveryYearList) {
    useSettings(2026);
    seedClass(2026, {{"grade", 3}, {"classNumber", 2}});
    seedClass(2027, {{"grade", 4}, {"classNumber", 1}});
    cloud_.seed(yearPath(2027) + "/specialistHours/current", {{"semester1", QVariantMap{{"영어", 34}}}});
    EXPECT_EQ(valueOf(classInfoProvider)->grade, 3);
    EXPECT_TRUE(valueOf(specialistHoursProvider).semester1.isEmpty());

    useSettings(2027);
    // The value is an optional inside the async value, hence the double dereference before reading
    // the class.
    EXPECT_EQ(
        until(classInfoProvider,
              [](const auto& info) { return info.value() && *info.value() && (*info.value())->grade == 4; })
            .value()
            .value()
            ->classNumber,
        1);
    EXPECT_TRUE(test::waitUntil(
        [&] { return container_.read(specialistHoursProvider).valueOr({}).semester1.value("영어") == 34; }));

    // A year without records reads as empty again.
    useSettings(2028);
    EXPECT_TRUE(test::waitUntil([&] {
        const auto info = container_.read(classInfoProvider);
        return !info.isLoading() && info.value() && !info.value()->has_value();
    }));
}

// The own subjects are read once while signed in. After sign-out, gated lists settle to empty
// values, the repository becomes null, the specialist settings end in an error, and the specialist
// maximum falls back to 6.
TEST_F(ClassManagementProvidersTest, SignedOutListsAreEmptyAndUngatedListsFail) {
    cloud_.seed("users/" + uid_ + "/settings/customSubjects", {{"subjects", QVariantList{"코딩"}}});
    EXPECT_EQ(valueOf(customSubjectsReadProvider), QStringList{"코딩"});
    cloud_.signOut();

    // The class record settles to a loaded value that holds no class.
    EXPECT_FALSE(
        until(classInfoProvider, [](const auto& v) { return v.value().has_value(); }).value()->has_value());
    EXPECT_TRUE(test::waitUntil([&] { return container_.read(customSubjectListProvider).isEmpty(); }));
    EXPECT_EQ(container_.read(customSubjectsRepositoryProvider), nullptr);
    EXPECT_TRUE(valueOf(subjectHoursProvider).semester1.isEmpty());
    EXPECT_TRUE(valueOf(specialistTeacherHoursProvider).semester1.isEmpty());
    EXPECT_TRUE(valueOf(specialistHoursProvider).semester2.isEmpty());
    EXPECT_TRUE(valueOf(allSchoolEventsProvider).isEmpty());
    EXPECT_TRUE(valueOf(schoolEventsForMonthProvider(QDate(2026, 3, 1))).isEmpty());
    EXPECT_TRUE(valueOf(allCustomHolidaysProvider).isEmpty());
    EXPECT_TRUE(until(specialistSettingsProvider, [](const auto& v) { return v.hasError(); }).hasError());
    EXPECT_EQ(container_.read(specialistMaxPeriodsProvider), 6);
}

// The own subjects of another account: the store's access rules refuse the live read.
class RefusedOwnSubjectsTest : public ClassManagementProvidersTest {
protected:
    // The repository is built for another account's id, so its live read is refused by the store's
    // rules.
    RefusedOwnSubjectsTest()
        : ClassManagementProvidersTest({customSubjectsRepositoryProvider.overrideWith([](state::Ref& ref) {
              return std::make_shared<CustomSubjectsRepository>(ref.watch(firestoreProvider),
                                                                QStringLiteral("someone-else"));
          })}) {}
};

// The raw read carries the error, while the displayed list turns it into an empty list without an
// error.
TEST_F(RefusedOwnSubjectsTest, AFailedOwnSubjectListShowsEmptyButWritersSeeTheFailure) {
    EXPECT_TRUE(until(customSubjectsReadProvider, [](const auto& v) { return v.hasError(); }).hasError());
    const auto shown = until(customSubjectsProvider, [](const auto& v) { return !v.isLoading(); });
    EXPECT_FALSE(shown.hasError());
    EXPECT_EQ(shown.value(), QStringList());
    EXPECT_TRUE(container_.read(customSubjectListProvider).isEmpty());
}

}  // namespace
}  // namespace quillory
