/*
 * Checks how semester settings map a date to a semester and to vacation days, and how the semester
 * providers built on them react to stored settings, the clock and the selected week. The first
 * three tests call the date functions directly. The fixture tests build a provider container on
 * the test cloud and keep the providers they read subscribed through keepAlive. They save settings
 * through SemesterSettingsRepository and poll with waitUntil until the providers catch up.
 * FakeClock sets the current time, so moving it shows how the today-based providers change across
 * midnight.
 */
#include "app/data/models/semester_of_date.h"
#include "app/data/providers/class_log_providers.h"
#include "app/data/providers/semester_providers.h"
#include "tests/app/data/data_layer_test.h"
#include "tests/support/fake_clock.h"

namespace quillory {
namespace {

// Builds a local date-time at midnight unless a time is given, so the tables below read as plain
// calendar days.
QDateTime day(int year, int month, int dayOfMonth, QTime time = QTime(0, 0)) {
    return QDateTime(QDate(year, month, dayOfMonth), time);
}

// Semester 1 from 2 March to 18 July 2026, semester 2 from 26 August to 31 December 2026.
SemesterSettings year2026() {
    // The trailing empty braces leave the list of extra vacations empty.
    return SemesterSettings{2026, day(2026, 3, 2), day(2026, 7, 18), day(2026, 8, 26), day(2026, 12, 31), {}};
}

// Dates before semester 1 starts (27 February) count as semester 1 and not as vacation. The summer
// gap from 19 July to 25 August stays semester 1 as vacation. From 1 January to 28 February 2027
// it is semester 2 as vacation, and from 1 March 2027 it is semester 2 but no longer vacation.
TEST(SemesterOfDateTest, FollowsTheSemesterDatesAndTheSummerGap) {
    const struct {
        QDateTime date;
        int semester;
        bool vacation;
    } cases[] = {
        {day(2026, 2, 27), 1, false},
        {day(2026, 3, 2), 1, false},
        {day(2026, 7, 18, QTime(23, 0)), 1, false},
        {day(2026, 7, 19), 1, true},
        {day(2026, 8, 25, QTime(8, 0)), 1, true},
        {day(2026, 8, 26), 2, false},
        {day(2026, 12, 31), 2, false},
        {day(2027, 1, 1), 2, true},
        {day(2027, 2, 28), 2, true},
        {day(2027, 3, 1), 2, false},
    };
    // Each date is checked against both functions, with the date printed when an expectation
    // fails.
    for (const auto& c : cases) {
        EXPECT_EQ(autoCurrentSemester(year2026(), c.date), c.semester) << c.date.toString().toStdString();
        EXPECT_EQ(year2026().isVacation(c.date), c.vacation) << c.date.toString().toStdString();
    }
    // With no settings at all, every date is semester 1.
    EXPECT_EQ(autoCurrentSemester(std::nullopt, day(2026, 10, 1)), 1);
    // Unset dates (the epoch day): every later date is past semester 2.
    const SemesterSettings unset{2026,
                                 QDateTime::fromMSecsSinceEpoch(0),
                                 QDateTime::fromMSecsSinceEpoch(0),
                                 QDateTime::fromMSecsSinceEpoch(0),
                                 QDateTime::fromMSecsSinceEpoch(0),
                                 {}};
    // All four boundaries sit on the epoch day, so 1 April 2026 is after semester 2's start and
    // reads as semester 2.
    EXPECT_EQ(autoCurrentSemester(unset, day(2026, 4, 1)), 2);
}

// The winter vacation runs from the day after semester2End to the last day of the following
// February. For an end on 31 December 2027 that is 1 January to 29 February 2028, a leap year. For
// an end on 14 February 2027 it is only 15 to 28 February. For an end on 24 December 2026 it is 25
// December to 28 February 2027.
TEST(SemesterOfDateTest, DerivesTheVacations) {
    const auto winterOf = [](const QDateTime& end) {
        SemesterSettings settings = year2026();
        settings.semester2End = end;
        return settings.winterVacation();
    };
    const struct {
        QDateTime semester2End;
        QDate first;
        QDate last;
    } winters[] = {
        {day(2027, 12, 31), QDate(2028, 1, 1), QDate(2028, 2, 29)},
        {day(2027, 2, 14), QDate(2027, 2, 15), QDate(2027, 2, 28)},
        {day(2026, 12, 24), QDate(2026, 12, 25), QDate(2027, 2, 28)},
    };
    for (const auto& c : winters) {
        const DateRange winter = winterOf(c.semester2End);
        EXPECT_EQ(winter.startDate.date(), c.first);
        EXPECT_EQ(winter.endDate.date(), c.last);
        EXPECT_EQ(winter.label, QStringLiteral("겨울방학"));
    }

    // When semester 2 starts the day after semester 1 ends, there is no summer gap, so neither day
    // is a vacation.
    SemesterSettings adjacent = year2026();
    adjacent.semester2Start = day(2026, 7, 19);
    EXPECT_FALSE(adjacent.isVacation(day(2026, 7, 19)));
    EXPECT_FALSE(adjacent.isVacation(day(2026, 7, 18)));

    SemesterSettings withMay = year2026();
    // The range starts at 18:00 on 1 May and ends at 06:00 on 3 May, yet noon on each of the three
    // days counts as vacation, so whole days are covered; 4 May is not.
    withMay.extraVacations = {DateRange{day(2026, 5, 1, QTime(18, 0)), day(2026, 5, 3, QTime(6, 0)), "연휴"}};
    for (int d : {1, 2, 3})
        EXPECT_TRUE(withMay.isVacation(day(2026, 5, d, QTime(12, 0)))) << d;
    EXPECT_FALSE(withMay.isVacation(day(2026, 5, 4)));

    // A round trip through toFirestore and fromMap must keep the extra vacations, or the two
    // settings would compare unequal.
    const SemesterSettings readBack = SemesterSettings::fromMap(withMay.toFirestore());
    EXPECT_EQ(readBack, withMay);
}

// currentWeekMonday gives midnight on the Monday of the clock's week. Sunday 3 January 2027 maps
// back across the year end to 28 December 2026, and Sunday 1 March maps to 23 February. A Monday
// at midnight maps to itself. semesterJudgeDateForWeek gives midnight on that week's Friday, for
// example 28 December 2026 gives 1 January 2027.
TEST(SemesterOfDateTest, WeeksAcrossMonthAndYearEnds) {
    test::FakeClock clock(day(2027, 1, 3, QTime(21, 0)));  // a Sunday
    EXPECT_EQ(currentWeekMonday(), day(2026, 12, 28));
    clock.set(day(2026, 3, 1, QTime(7, 0)));  // Sunday
    EXPECT_EQ(currentWeekMonday(), day(2026, 2, 23));
    clock.set(day(2026, 3, 2, QTime(0, 0)));  // Monday
    EXPECT_EQ(currentWeekMonday(), day(2026, 3, 2));
    EXPECT_EQ(semesterJudgeDateForWeek(day(2026, 12, 28, QTime(9, 0))), day(2027, 1, 1));
    EXPECT_EQ(semesterJudgeDateForWeek(day(2026, 8, 24)), day(2026, 8, 28));
}

// The container reads the test cloud's app and gets a null shared-preferences object.
class SemesterProvidersTest : public test::DataLayerTest {
protected:
    state::ProviderContainer container{{cloudAppProvider.overrideWithValue(&cloud.app()),
                                        sharedPreferencesProvider.overrideWithValue(nullptr)}};
    // A listener that does nothing still keeps the provider alive; storing the subscription keeps
    // it so for the whole test.
    void keepAlive(const state::ProviderBase& provider) {
        subscriptions.push_back(container.listenForChanges(provider, [] {}));
    }
    std::vector<state::ProviderSubscription> subscriptions;
};

// Without saved settings the settings provider still settles on a value, today and the current
// semester are 1, and there is no semester range.
TEST_F(SemesterProvidersTest, WithoutSettingsEverythingIsSemesterOneWithNoRange) {
    test::FakeClock clock(day(2026, 9, 15, QTime(10, 0)));
    keepAlive(semesterSettingsProvider);
    EXPECT_TRUE(test::waitUntil([&] { return container.read(semesterSettingsProvider).hasValue(); }));
    EXPECT_EQ(container.read(currentSemesterProvider), 1);
    EXPECT_EQ(container.read(todaySemesterProvider), 1);
    EXPECT_EQ(container.read(currentSemesterRangeProvider), std::nullopt);
}

// Today, 15 September, falls in semester 2, and the selected week defaults to that week's Monday,
// 14 September. The outer check in the wait waits for the provider's value, the inner one for
// settings actually present.
TEST_F(SemesterProvidersTest, TheSelectedWeekBelongsToTheSemesterOfItsFriday) {
    test::FakeClock clock(day(2026, 9, 15, QTime(10, 0)));
    keepAlive(semesterSettingsProvider);
    keepAlive(currentSemesterRangeProvider);
    keepAlive(todaySemesterProvider);
    test::await(
        SemesterSettingsRepository(&cloud.auth(), &cloud.db(), clock.now().date().year()).save(year2026()));
    EXPECT_TRUE(test::waitUntil([&] {
        const auto settings = container.read(semesterSettingsProvider).value();
        return settings && *settings;
    }));
    EXPECT_EQ(container.read(todaySemesterProvider), 2);
    EXPECT_EQ(container.read(selectedWeekProvider), day(2026, 9, 14));
    EXPECT_EQ(container.read(currentSemesterRangeProvider),
              (SemesterRange{day(2026, 8, 26), day(2026, 12, 31)}));

    // The week of 24 August starts in the summer gap, but its Friday, 28 August, is after semester
    // 2 starts on 26 August, so the week is semester 2.
    container.read(selectedWeekProvider.notifier).setState(day(2026, 8, 24));
    EXPECT_EQ(container.read(currentSemesterProvider), 2);
    SemesterSettings later = year2026();
    // Moving semester 2 to start on 29 August puts that Friday back in the gap, so the week turns
    // semester 1 and the range switches to semester 1's dates.
    later.semester2Start = day(2026, 8, 29);
    test::await(SemesterSettingsRepository(&cloud.auth(), &cloud.db(), 2026).save(later));
    EXPECT_TRUE(test::waitUntil([&] { return container.read(currentSemesterProvider) == 1; }));
    EXPECT_EQ(container.read(currentSemesterRangeProvider),
              (SemesterRange{day(2026, 3, 2), day(2026, 7, 18)}));

    // Selecting the current week goes back to the Monday of the clock's week.
    selectCurrentWeek(container);
    EXPECT_EQ(container.read(selectedWeekProvider), day(2026, 9, 14));
}

TEST_F(SemesterProvidersTest, TodaysSemesterMovesOnAtMidnight) {
    // The clock is 300 ms before midnight on the last gap day; crossing midnight must move today's
    // semester to 2 without any new save.
    test::FakeClock clock(day(2026, 8, 25, QTime(23, 59, 59, 700)));  // the last day of the summer gap
    test::await(SemesterSettingsRepository(&cloud.auth(), &cloud.db(), 2026).save(year2026()));
    keepAlive(todaySemesterProvider);
    ASSERT_TRUE(test::waitUntil([&] {
        const auto settings = container.read(semesterSettingsProvider).value();
        return settings && *settings;
    }));
    EXPECT_EQ(container.read(todaySemesterProvider), 1);
    clock.set(day(2026, 8, 26, QTime(0, 0, 1)));
    EXPECT_TRUE(test::waitUntil([&] { return container.read(todaySemesterProvider) == 2; }));
}

// Signed out, the settings provider holds a value that is nullopt, and the week's class logs are
// an empty list rather than staying in a loading state.
TEST_F(SemesterProvidersTest, SignedOutGivesNoSettingsAndAnEmptyWeek) {
    cloud.signOut();
    keepAlive(semesterSettingsProvider);
    keepAlive(classLogsForWeekProvider);
    EXPECT_TRUE(test::waitUntil([&] {
        return container.read(semesterSettingsProvider).hasValue() &&
               container.read(classLogsForWeekProvider).hasValue();
    }));
    EXPECT_EQ(*container.read(semesterSettingsProvider).value(), std::nullopt);
    EXPECT_TRUE(container.read(classLogsForWeekProvider).value()->isEmpty());
}

// The save on 3 March gives two entries in the week of 2 March, while the 10 March save falls in
// the next week. Selecting 9 March must drop the first two entries and leave only the 10 March
// one.
TEST_F(SemesterProvidersTest, TheWeeksClassLogFollowsTheSelectedWeek) {
    keepAlive(classLogsForWeekProvider);
    container.read(selectedWeekProvider.notifier).setState(day(2026, 3, 2));
    ClassLogRepository logs(&cloud.auth(), &cloud.db(), container.read(activeSchoolYearProvider));
    test::await(logs.saveRange(day(2026, 3, 3), 1, 2, "국어", "", "", false));
    test::await(logs.saveRange(day(2026, 3, 10), 1, 1, "수학", "", "", false));
    EXPECT_TRUE(test::waitUntil([&] {
        const auto entries = container.read(classLogsForWeekProvider).value();
        return entries && entries->size() == 2;
    }));
    container.read(selectedWeekProvider.notifier).setState(day(2026, 3, 9));
    EXPECT_TRUE(test::waitUntil([&] {
        const auto entries = container.read(classLogsForWeekProvider).value();
        return entries && entries->size() == 1 && entries->first().subject == QStringLiteral("수학");
    }));
}

}  // namespace
}  // namespace quillory
