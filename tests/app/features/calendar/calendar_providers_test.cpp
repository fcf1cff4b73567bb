/*
 * Exercises the calendar providers inside a provider container wired to a fake cloud backend, a
 * preferences file in a temporary folder, a fake clock and a loopback HTTP server that answers
 * school-data requests. Tests seed documents under the signed-in user's path and save school
 * settings, waiting until the settings provider reports them. They then move the focused month or
 * selected day and read providers through settled, which keeps each provider subscribed until it
 * stops loading. Assertions cover which entries month and upcoming lists hold, that signed-out
 * lists are empty while failed reads stay errors, and which date ranges meal requests ask for.
 */
#include "app/features/calendar/providers/calendar_providers.h"

#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/neis_exception.h"
#include "platform/prefs/preferences_store.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/neis_replies.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace quillory {
namespace {

// Midnight by default; the hour lets the clock and event starts fall inside a day.
QDateTime at(int year, int month, int day, int hour = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

const NeisSchool kSchool{"B10", "서울특별시교육청", "7010057", "서울한빛초등학교", "초등학교", std::nullopt};

class CalendarProvidersTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order and cloud_ precedes uid_, so the fixture exists
    // when the new user signs in.
    CalendarProvidersTest() : uid_(cloud_.signInNewUser().uid) {}

    // Keeps a provider alive and waits until it has settled (data or error).
    template <typename P>
    typename P::Value settled(const P& provider) {
        // The listener keeps the provider subscribed for the rest of the fixture, so its state
        // persists between the wait and later reads.
        subscriptions_.push_back(container_.listen(provider, [](const auto&, const auto&) {}));
        // Waits for data or an error; on a timeout the test is marked failed, but the current
        // state is still returned.
        const bool done = test::waitUntil([&] { return !container_.read(provider).isLoading(); });
        EXPECT_TRUE(done);
        return container_.read(provider);
    }
    template <typename P>
    auto valueOf(const P& provider) {
        return settled(provider).requireValue();
    }

    void seedSchedule(int year, const QString& id, const QDateTime& date, const QString& title) {
        // Documents are filed under the school year given, not the year of their date, so an entry
        // dated in March 2026 can sit under 2027.
        cloud_.seed(QStringLiteral("users/%1/years/%2/localSchedules/%3").arg(uid_).arg(year).arg(id),
                    {{"date", stored::timestamp(date)}, {"title", title}});
    }
    void seedEvent(int year, const QString& id, const QDateTime& start) {
        cloud_.seed(QStringLiteral("users/%1/years/%2/localEvents/%3").arg(uid_).arg(year).arg(id),
                    {{"start", stored::timestamp(start)}, {"title", id}});
    }
    // Writes the settings straight into the cloud store, then waits until the settings provider
    // reports the new year, so later reads see it.
    void saveSettings(int year, std::optional<NeisSchool> school) {
        cloud_.seed("users/" + uid_ + "/settings/school",
                    SchoolSettings{year, std::move(school), TeacherMode::homeroom}.toJson());
        test::waitUntil([&] {
            const auto settings = container_.read(schoolSettingsProvider).value();
            return settings && settings->schoolYear == year;
        });
    }
    void focus(const QDateTime& month) { container_.read(focusedMonthProvider.notifier).setState(month); }

    // Declaration order builds the clock, the service address and key, the cloud fixture and the
    // preferences before container_, whose overrides point at them.
    test::FakeClock clock_{at(2026, 3, 10, 9)};
    test::IsolatedSettings settings_;
    test::LoopbackHttpServer neis_;
    test::ScopedEnv neisRoot_{"QUILLORY_NEIS_SERVICE_ROOT", neis_.url("/hub").toString().toUtf8()};
    test::ScopedEnv neisKey_{"QUILLORY_NEIS_API_KEY", "0123456789abcdef0123456789abcdef"};
    test::CloudFixture cloud_;
    QString uid_;
    QTemporaryDir folder_;
    prefs::PreferencesStore preferences_{folder_.filePath(QStringLiteral("preferences.ini"))};
    state::ProviderContainer container_{{cloudAppProvider.overrideWithValue(&cloud_.app()),
                                         sharedPreferencesProvider.overrideWithValue(&preferences_)}};
    std::vector<state::ProviderSubscription> subscriptions_;
};

TEST_F(CalendarProvidersTest, CalendarStateStartsAtTodayAndTheScheduleTab) {
    // With the clock at 10 March 9:00, the focused month is the first of that month at midnight,
    // and the selected date is that day at midnight.
    EXPECT_EQ(container_.read(focusedMonthProvider), at(2026, 3, 1));
    EXPECT_EQ(container_.read(selectedDateProvider), at(2026, 3, 10));
    EXPECT_EQ(container_.read(activeCalendarTabProvider), CalendarTab::schedule);
}

TEST_F(CalendarProvidersTest, MonthListsFollowTheFocusedMonthAndTheSchoolYear) {
    seedSchedule(2026, "march", at(2026, 3, 20), "3월 일정");
    seedSchedule(2026, "april", at(2026, 4, 2), "4월 일정");
    // Filed under 2027 although dated March 2026, so it appears only once the school year is
    // switched to 2027.
    seedSchedule(2027, "nextYear", at(2026, 3, 21), "다음 학년도");
    seedEvent(2026, "marchEvent", at(2026, 3, 5, 10));
    saveSettings(2026, std::nullopt);

    // Only the 2026 school year's March entry counts: "april" lies outside the month, and
    // "nextYear" is filed under another year.
    auto schedules = valueOf(localSchedulesForMonthProvider);
    ASSERT_EQ(schedules.size(), 1);
    EXPECT_EQ(schedules.at(0).id, "march");
    EXPECT_EQ(valueOf(localEventsForMonthProvider).size(), 1);

    focus(at(2026, 4, 1));
    schedules = valueOf(localSchedulesForMonthProvider);
    ASSERT_EQ(schedules.size(), 1);
    EXPECT_EQ(schedules.at(0).id, "april");
    EXPECT_TRUE(valueOf(localEventsForMonthProvider).isEmpty());

    focus(at(2026, 3, 1));
    // Focus returns to March before the year changes, so the entry filed under 2027 but dated in
    // March is the one that matches.
    saveSettings(2027, std::nullopt);
    schedules = valueOf(localSchedulesForMonthProvider);
    ASSERT_EQ(schedules.size(), 1);
    EXPECT_EQ(schedules.at(0).id, "nextYear");
}

TEST_F(CalendarProvidersTest, UpcomingListsHoldThisMonthThenNext) {
    // From mid-December the upcoming lists hold December and January entries, sorted by date
    // rather than id. "z_december" starts on the 1st, before today, yet is kept, so the whole
    // current month counts. February is dropped even though it is filed in the same year.
    clock_.set(at(2026, 12, 15, 8));
    seedSchedule(2026, "a_january", at(2027, 1, 4), "방학식 후");
    seedSchedule(2026, "b_december", at(2026, 12, 24), "성탄 전");
    seedSchedule(2026, "february", at(2027, 2, 1), "2월");
    seedEvent(2026, "z_december", at(2026, 12, 1));
    seedEvent(2026, "january", at(2027, 1, 31, 23));
    saveSettings(2026, std::nullopt);

    const auto schedules = valueOf(upcomingLocalSchedulesProvider);
    ASSERT_EQ(schedules.size(), 2);
    EXPECT_EQ(schedules.at(0).id, "b_december");
    EXPECT_EQ(schedules.at(1).id, "a_january");
    const auto events = valueOf(upcomingLocalEventsProvider);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events.at(0).title, "z_december");
    EXPECT_EQ(events.at(1).title, "january");
}

TEST_F(CalendarProvidersTest, SignedOutListsAreEmpty) {
    seedSchedule(2026, "march", at(2026, 3, 20), "3월 일정");
    // The entry is seeded before signing out, and no list may show it afterwards.
    cloud_.signOut();

    EXPECT_TRUE(valueOf(localSchedulesForMonthProvider).isEmpty());
    EXPECT_TRUE(valueOf(upcomingLocalSchedulesProvider).isEmpty());
    EXPECT_TRUE(valueOf(localEventsForMonthProvider).isEmpty());
    EXPECT_TRUE(valueOf(upcomingLocalEventsProvider).isEmpty());
}

// A month that could not be read must not look like a month without entries.
TEST_F(CalendarProvidersTest, FailedReadsStayFailures) {
    saveSettings(2026, std::nullopt);
    // With every default-source read failing, each list must settle to an error rather than to an
    // empty list.
    cloud_.faults().failReads(cloud::Source::Default);

    EXPECT_TRUE(settled(localSchedulesForMonthProvider).hasError());
    EXPECT_TRUE(settled(upcomingLocalSchedulesProvider).hasError());
    EXPECT_TRUE(settled(localEventsForMonthProvider).hasError());
    EXPECT_TRUE(settled(upcomingLocalEventsProvider).hasError());
}

TEST_F(CalendarProvidersTest, WithoutASchoolNoMealsAreAsked) {
    saveSettings(2026, std::nullopt);

    EXPECT_TRUE(valueOf(neisMealsForMonthProvider).isEmpty());
    EXPECT_TRUE(valueOf(neisMealsForDateProvider).isEmpty());
    EXPECT_TRUE(valueOf(todayMealsProvider).isEmpty());
    // Without a school in the settings, the providers answer empty lists and no request reaches
    // the server.
    EXPECT_TRUE(neis_.requests().isEmpty());
}

TEST_F(CalendarProvidersTest, MealsOfTheFocusedMonthTheSelectedDayAndToday) {
    neis_.setReply(
        "/hub/mealServiceDietInfo",
        test::CannedReply::json(test::neisMealReply({test::neisMealRow("20280205", "2", "비빔밥")})));
    saveSettings(2026, kSchool);
    // February 2028 has 29 days, so the month request ends on the 29th. The day request covers
    // only the selected day, and today's request follows the clock, not the selected day.
    focus(at(2028, 2, 1));
    container_.read(selectedDateProvider.notifier).setState(at(2028, 2, 5, 13));

    EXPECT_EQ(valueOf(neisMealsForMonthProvider).size(), 1);
    EXPECT_EQ(valueOf(neisMealsForDateProvider).size(), 1);
    EXPECT_EQ(valueOf(todayMealsProvider).size(), 1);

    QStringList ranges;
    for (const auto& request : neis_.requests()) {
        // Every request carries the school code from the saved settings. The ranges come in the
        // order the three providers were read.
        EXPECT_EQ(request.queryValue("SD_SCHUL_CODE"), "7010057");
        ranges.append(*request.queryValue("MLSV_FROM_YMD") + "-" + *request.queryValue("MLSV_TO_YMD"));
    }
    EXPECT_EQ(ranges, (QStringList{"20280201-20280229", "20280205-20280205", "20260310-20260310"}));
}

TEST_F(CalendarProvidersTest, MealFailuresReachTheReader) {
    neis_.setReply("/hub/mealServiceDietInfo",
                   test::CannedReply::json(test::neisResultReply("ERROR-336", "호출 횟수 초과")));
    saveSettings(2026, kSchool);

    for (const auto& value : {settled(neisMealsForMonthProvider), settled(neisMealsForDateProvider),
                              settled(todayMealsProvider)}) {
        ASSERT_TRUE(value.hasError());
        // The error keeps the service's exception type all the way to the reader.
        EXPECT_THROW(std::rethrow_exception(value.error()), NeisException);
    }
}

}  // namespace
}  // namespace quillory
