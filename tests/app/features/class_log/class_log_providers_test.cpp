/*
 * Runs the class log's providers against a cloud fixture with a signed-in user. Each test checks
 * that day statuses, subject-hour summaries, specialist queries and specialist teacher summaries
 * follow changes made through the repositories or seeded into the store. Before any test body
 * runs, the fixture signs in a fresh user, seeds school settings for kYear in homeroom mode and
 * waits for the active school year. Tests move the shown week through selectedWeekProvider and
 * wait on providers with until(), which keeps a listener and polls until a predicate holds. The
 * global builds counter, wired in by countingTallies, records each summary computation so tests
 * can bound recomputes.
 */
#include "app/data/providers/class_log_providers.h"
#include "app/core/utils/stored_fields.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_log/providers/day_status_provider.h"
#include "app/features/class_log/providers/specialist_class_log_providers.h"
#include "app/features/class_log/providers/subject_hours_providers.h"
#include "app/features/class_management/providers/hours_target_providers.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "platform/intl/calendar_days.h"
#include "tests/app/features/class_log/class_log_printers.h"
#include "tests/app/features/class_log/day_status_cases.h"
#include "tests/app/features/class_log/tally_builds.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::midnight;

constexpr int kYear = 2026;
const QDate kSpringMonday(2026, 4, 6);   // semester 1
const QDate kAutumnMonday(2026, 8, 24);  // semester 2

template <typename T>
bool isData(const state::AsyncValue<T>& value) {
    return !value.isLoading() && !value.hasError();
}

// Computations of the summaries since the test began.
test::TallyBuilds builds;

class ClassLogProvidersTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so cloud_ exists before uid_ and overrides() read
    // it, and the clock and settings are in place before both. builds is reset after the container
    // exists so each test counts from zero.
    ClassLogProvidersTest() : uid_(cloud_.signInNewUser().uid), container_(overrides()) {
        builds = {};
        cloud_.seed("users/" + uid_ + "/settings/school",
                    SchoolSettings{kYear, std::nullopt, TeacherMode::homeroom}.toJson());
        // Test bodies start only once the active school year reflects the seeded settings.
        until(activeSchoolYearProvider, [](int year) { return year == kYear; });
    }

    // Adds a no-op listener that stays until the fixture ends, then polls with waitUntil. On
    // timeout the EXPECT fails, but the last read value is still returned so the caller's own
    // checks show what was seen.
    template <typename P, typename Accept>
    typename P::Value until(const P& provider, Accept accept) {
        subscriptions_.push_back(container_.listen(provider, [](const auto&, const auto&) {}));
        EXPECT_TRUE(test::waitUntil([&] { return accept(container_.read(provider)); }));
        return container_.read(provider);
    }
    template <typename P, typename V>
    void expectValue(const P& provider, const V& expected) {
        // Comparing again after the wait makes a timeout print both sides through the PrintTo
        // overloads.
        EXPECT_EQ(until(provider, [&](const auto& value) { return value == expected; }), expected);
    }
    template <typename P>
    auto loaded(const P& provider) {
        return until(provider, [](const auto& value) { return isData(value); }).requireValue();
    }

    void showWeek(const QDate& monday) {
        container_.read(selectedWeekProvider.notifier).setState(midnight(monday));
    }
    // Both semesters of kYear: kSpringMonday lies in the first and kAutumnMonday in the second.
    void saveSemesters() {
        test::await(container_.read(semesterSettingsRepoProvider)
                        ->save(test::semesters(QDate(2026, 3, 3), QDate(2026, 7, 17), QDate(2026, 8, 18),
                                               QDate(2026, 12, 31))));
    }
    QString yearPath() const { return QStringLiteral("users/%1/years/%2").arg(uid_).arg(kYear); }
    template <typename Repository>
    std::shared_ptr<Repository> repo(const state::Provider<std::shared_ptr<Repository>>& provider) {
        return container_.read(provider);
    }

    test::FakeClock clock_{midnight(QDate(2026, 3, 10))};
    test::IsolatedSettings settings_;
    test::CloudFixture cloud_;
    QString uid_;
    state::ProviderContainer container_;
    std::vector<state::ProviderSubscription> subscriptions_;

private:
    std::vector<state::Override> overrides() {
        // countingTallies wraps the summary providers so each build bumps a field of the global
        // builds.
        std::vector<state::Override> overrides = test::countingTallies(builds);
        overrides.push_back(cloudAppProvider.overrideWithValue(&cloud_.app()));
        overrides.push_back(sharedPreferencesProvider.overrideWithValue(nullptr));
        return overrides;
    }
};

TEST_F(ClassLogProvidersTest, TheDayStatusProviderAgreesWithTheResolverLongEventsIncluded) {
    // Supplies the holidays, events and semester settings that the table from dayStatusCases() is
    // written against.
    test::DayStatusFixture fixture = test::DayStatusFixture::make();
    for (const CustomHoliday& holiday : fixture.holidays)
        test::await(repo(customHolidayRepoProvider)->add(holiday));
    for (SchoolEvent event : fixture.events) {
        // Cleared so the repository assigns its own id, since schoolEvent() sets the id to the
        // title.
        event.id.clear();
        test::await(repo(schoolEventRepoProvider)->save(event));
    }
    test::await(container_.read(semesterSettingsRepoProvider)->save(fixture.settings));

    // Waits until every saved record has come back through the providers, so the resolver below is
    // built from the stored data, long events included.
    const QList<SchoolEvent> events =
        until(allSchoolEventsProvider, [&](const auto& value) {
            return value.value() && value.value()->size() == fixture.events.size();
        }).requireValue();
    const QList<CustomHoliday> holidays = until(allCustomHolidaysProvider, [&](const auto& value) {
                                              return value.value() && value.value()->size() == 3;
                                          }).requireValue();
    const auto settings = until(semesterSettingsProvider, [](const auto& value) {
                              return value.value() && value.value()->has_value();
                          }).requireValue();
    const DayStatusResolver statusOf = buildDayStatusResolver(holidays, events, settings);

    // Each day is checked twice: the resolver against the table's label and titles, then the
    // provider against the resolver's answer.
    for (const test::DayStatusCase& c : test::dayStatusCases()) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        const DayStatusInfo expected = statusOf(c.day);
        EXPECT_EQ(expected.label, c.label);
        EXPECT_EQ(test::titlesOf(expected.events), c.eventTitles);
        expectValue(dayStatusProvider(c.day), expected);
    }

    // A new school holiday reaches the day's entry.
    const QDate day(2026, 4, 23);
    expectValue(dayStatusProvider(day), DayStatusInfo::normalDay());
    // The provider already holds a value for this day, and the holiday added now must reach it
    // through the same subscription.
    test::await(repo(customHolidayRepoProvider)->add(CustomHoliday{{}, "재량휴업일", day, midnight(day)}));
    EXPECT_EQ(
        until(dayStatusProvider(day), [](const auto& info) { return info.status == DayStatus::holiday; })
            .label,
        "재량휴업일");
}

TEST_F(ClassLogProvidersTest, TheHomeroomSummariesFollowRecordsEventsHolidaysTargetsAndTheWeek) {
    saveSemesters();
    showWeek(kSpringMonday);
    cloud_.seed(yearPath() + "/subjectHours/current",
                {{"semester1", QVariantMap{{"국어", 30}}}, {"semester2", QVariantMap{{"과학", 20}}}});
    cloud_.seed(yearPath() + "/specialistHours/current",
                {{"semester1", QVariantMap{{"영어", 20}, {"창체", 5}}}});
    // Semester 1's Monday holds 국어, a specialist 영어 and 창체, while semester 2's Monday holds only
    // 과학. 창체 shows in neither summary below despite its cell and its target.
    for (const TimetableEntry& cell :
         {test::timetableCell(1, 1, "국어"), test::timetableCell(1, 2, "영어", true),
          test::timetableCell(1, 3, "창체")})
        test::await(repo(timetableRepositoryProvider)->upsertEntry(cell, 1));
    test::await(repo(timetableRepositoryProvider)->upsertEntry(test::timetableCell(1, 1, "과학"), 2));

    // Eighteen school Mondays in semester 1 (25 May is a holiday).
    expectValue(subjectHoursSummaryProvider,
                QList<SubjectHoursSummary>{{"국어", 30, 18, 0}, {"영어", 0, 0, 18}});
    expectValue(specialistHoursSummaryProvider, QList<SubjectHoursSummary>{{"영어", 20, 0, 18}});

    test::await(
        repo(classLogRepositoryProvider)->saveRange(midnight(kSpringMonday), 1, 1, "수학", {}, {}, false));
    // The 수학 record on kSpringMonday's period 1 takes that day's 국어: 18 → 17, and 수학 1.
    expectValue(subjectHoursSummaryProvider,
                QList<SubjectHoursSummary>{{"국어", 30, 17, 0}, {"영어", 0, 0, 18}, {"수학", 0, 1, 0}});

    test::await(
        repo(customHolidayRepoProvider)->add(CustomHoliday{{}, "개교기념일", QDate(2026, 4, 13), {}}));
    // The holiday on the following Monday removes that day's 국어 and specialist 영어: 16 and 17.
    expectValue(subjectHoursSummaryProvider,
                QList<SubjectHoursSummary>{{"국어", 30, 16, 0}, {"영어", 0, 0, 17}, {"수학", 0, 1, 0}});
    expectValue(specialistHoursSummaryProvider, QList<SubjectHoursSummary>{{"영어", 20, 0, 17}});

    // An event that began before the semester still names its periods inside it: period 1 of its five
    // school days there.
    SchoolEvent sports = test::periodEvent("체육 주간", QDate(2026, 2, 23), {{1, "체육"}});
    sports.id.clear();
    // Its last day is a Monday inside semester 1, so 국어 loses one more period (16 → 15) while 체육
    // gains 5.
    sports.endDate = QDate(2026, 3, 9);
    test::await(repo(schoolEventRepoProvider)->save(sports));
    expectValue(subjectHoursSummaryProvider,
                QList<SubjectHoursSummary>{
                    {"국어", 30, 15, 0}, {"영어", 0, 0, 17}, {"수학", 0, 1, 0}, {"체육", 0, 5, 0}});

    // A new semester 1 target changes only the target column; the counts stay as they were.
    test::await(repo(subjectHoursRepoProvider)
                    ->saveRemoving(SubjectHoursTarget().copyWith(SubjectHours{{"국어", 35}}), {}, 1));
    expectValue(subjectHoursSummaryProvider,
                QList<SubjectHoursSummary>{
                    {"국어", 35, 15, 0}, {"영어", 0, 0, 17}, {"수학", 0, 1, 0}, {"체육", 0, 5, 0}});

    // A week of semester 2 counts semester 2's timetable and targets (10 October's Monday is a holiday).
    showWeek(kAutumnMonday);
    expectValue(subjectHoursSummaryProvider, QList<SubjectHoursSummary>{{"과학", 20, 18, 0}});
    expectValue(specialistHoursSummaryProvider, QList<SubjectHoursSummary>{});

    // After sign-out the summaries and semester queries fall back to empty, not to the last user's
    // data.
    cloud_.signOut();
    expectValue(subjectHoursSummaryProvider, QList<SubjectHoursSummary>{});
    EXPECT_TRUE(loaded(classLogsForCurrentSemesterProvider).isEmpty());
    EXPECT_TRUE(loaded(schoolEventsForCurrentSemesterProvider).isEmpty());
}

TEST_F(ClassLogProvidersTest, AnotherSchoolYearReopensTheSemesterQueries) {
    saveSemesters();
    showWeek(kSpringMonday);
    test::await(
        repo(classLogRepositoryProvider)->saveRange(midnight(kSpringMonday), 1, 1, "국어", {}, {}, false));
    EXPECT_TRUE(test::waitUntil([&] { return loaded(classLogsForCurrentSemesterProvider).size() == 1; }));

    // A second school year is seeded directly: its own semester settings and one 음악 record on
    // period 2 of a Monday.
    const QString year2027 = QStringLiteral("users/%1/years/2027").arg(uid_);
    cloud_.seed(
        year2027 + "/semesterSettings/current",
        test::semesters(QDate(2027, 3, 2), QDate(2027, 7, 16), QDate(2027, 8, 17), QDate(2027, 12, 31))
            .toFirestore());
    const QDate monday2027 = intl::mondayOf(QDate(2027, 4, 7));
    cloud_.seed(year2027 + "/classLogs/" + ClassLogEntry::buildId(midnight(monday2027), 2),
                {{"date", stored::timestamp(midnight(monday2027))}, {"period", 2}, {"subject", "음악"}});
    // After switching the school year and showing a week of that year, the semester query must
    // read the new year's path, holding only the 음악 record.
    cloud_.seed("users/" + uid_ + "/settings/school",
                SchoolSettings{2027, std::nullopt, TeacherMode::homeroom}.toJson());
    showWeek(monday2027);

    const QList<ClassLogEntry> records =
        until(classLogsForCurrentSemesterProvider, [](const auto& v) {
            return isData(v) && v.value()->size() == 1 && v.value()->first().subject == "음악";
        }).requireValue();
    EXPECT_EQ(records.first().period, 2);
    expectValue(subjectHoursSummaryProvider, QList<SubjectHoursSummary>{{"음악", 0, 1, 0}});
}

TEST_F(ClassLogProvidersTest, ACommittedBatchRecomputesEachSummaryOnce) {
    saveSemesters();
    showWeek(kSpringMonday);
    cloud_.seed(yearPath() + "/specialistHours/current", {{"semester1", QVariantMap{{"영어", 20}}}});
    // Both summaries are settled and events drained first, so the snapshot below excludes setup
    // builds.
    expectValue(subjectHoursSummaryProvider, QList<SubjectHoursSummary>{});
    expectValue(specialistHoursSummaryProvider, QList<SubjectHoursSummary>{{"영어", 20, 0, 0}});
    test::drainEvents();

    // 450 periods of semester 1 in three batches (200, 200, 50).
    QList<AutoAdjustChange> changes;
    // Six periods on each weekday from semester 1's start: 75 weekdays × 6 = 450, so the outer
    // check stops exactly at 450.
    for (QDate day(2026, 3, 3); changes.size() < 450; day = day.addDays(1)) {
        for (int period = 1; period <= 6 && day.dayOfWeek() <= 5; ++period)
            changes.append({midnight(day), period, QStringLiteral("음악")});
    }
    const test::TallyBuilds before = builds;
    const AutoAdjustApplyResult result =
        test::await(repo(classLogRepositoryProvider)->applyAutoAdjust(changes));
    EXPECT_EQ(result.saved, 450);
    EXPECT_TRUE(test::waitUntil([&] { return loaded(classLogsForCurrentSemesterProvider).size() == 450; }));
    test::drainEvents();
    // A rebuild per committed batch is allowed, but not one per record, hence 1 to 3 across the
    // three batches.
    EXPECT_GE(builds.homeroom - before.homeroom, 1);
    EXPECT_LE(builds.homeroom - before.homeroom, 3);
    EXPECT_LE(builds.specialist - before.specialist, 3);
    EXPECT_EQ(container_.read(subjectHoursSummaryProvider).first().subject, "음악");

    // Saving targets with "수업일지에 반영" invalidates the tallies: each computes again.
    subscriptions_.push_back(
        container_.listen(specialistTeacherHoursSummaryProvider, [](const auto&, const auto&) {}));
    // Loads the specialist providers first, so that after the snapshot only the invalidation below
    // causes builds.
    until(specialistClassLogsForCurrentSemesterProvider, [](const auto& v) { return isData(v); });
    until(specialistTimetableProvider, [](const auto& v) { return isData(v); });
    until(specialistClassesProvider, [](const auto& v) { return isData(v); });
    until(specialistTeacherHoursProvider, [](const auto& v) { return isData(v); });
    until(specialistSettingsProvider, [](const auto& v) { return isData(v); });
    test::drainEvents();
    const test::TallyBuilds invalidated = builds;
    for (const state::ProviderBase* provider : std::initializer_list<const state::ProviderBase*>{
             &subjectHoursSummaryProvider, &specialistHoursSummaryProvider,
             &specialistTeacherHoursSummaryProvider})
        container_.invalidate(*provider);
    test::drainEvents();
    // Reading after invalidation forces one build each, and the exact +1 shows that the
    // invalidation triggers nothing extra.
    container_.read(subjectHoursSummaryProvider);
    container_.read(specialistHoursSummaryProvider);
    container_.read(specialistTeacherHoursSummaryProvider);
    EXPECT_EQ(builds.homeroom, invalidated.homeroom + 1);
    EXPECT_EQ(builds.specialist, invalidated.specialist + 1);
    EXPECT_EQ(builds.teacher, invalidated.teacher + 1);
}

TEST_F(ClassLogProvidersTest, TheSpecialistQueriesFollowTheWeekAndOnlyANewSemesterRange) {
    saveSemesters();
    showWeek(kSpringMonday);
    // Saves a class 5-1 record under the id of its slot.
    const auto save = [&](const QDate& day, int period, const QString& subject) {
        SpecialistClassLogEntry entry;
        entry.date = midnight(day);
        entry.period = period;
        entry.subject = subject;
        entry.grade = 5;
        entry.classNumber = 1;
        entry.id = SpecialistClassLogEntry::makeId(entry.date, period, 5, 1);
        test::await(repo(specialistClassLogRepositoryProvider)->save(entry));
    };
    // Three Mondays of semester 1 with different subjects, plus one Monday in semester 2.
    save(kSpringMonday, 1, "영어");
    save(kSpringMonday.addDays(7), 1, "체육");
    save(kSpringMonday.addDays(14), 2, "음악");
    save(kAutumnMonday, 1, "미술");
    const auto subjectsOf = [](const QList<SpecialistClassLogEntry>& records) {
        QStringList subjects;
        for (const SpecialistClassLogEntry& record : records)
            subjects.append(record.subject);
        subjects.sort();
        return subjects;
    };
    EXPECT_EQ(subjectsOf(until(specialistClassLogsForWeekProvider,
                               [](const auto& v) { return v.value() && v.value()->size() == 1; })
                             .requireValue()),
              QStringList{"영어"});
    EXPECT_EQ(subjectsOf(until(specialistClassLogsForCurrentSemesterProvider,
                               [](const auto& v) { return v.value() && v.value()->size() == 3; })
                             .requireValue()),
              (QStringList{"영어", "음악", "체육"}));

    // Collects every state the semester query emits from here on; while the week stays in semester
    // 1 it must collect none.
    QList<state::AsyncValue<QList<SpecialistClassLogEntry>>> semesterStates;
    subscriptions_.push_back(
        container_.listen(specialistClassLogsForCurrentSemesterProvider,
                          [&](const auto&, const auto& next) { semesterStates.append(next); }));

    // Two steps in one turn of the event loop end on the second week's records, never the first's.
    showWeek(kSpringMonday.addDays(7));
    showWeek(kSpringMonday.addDays(14));
    EXPECT_EQ(subjectsOf(until(specialistClassLogsForWeekProvider, [](const auto& v) { return isData(v); })
                             .requireValue()),
              QStringList{"음악"});
    test::drainEvents();
    // The wait gives any late answer for the intermediate week time to arrive and show in the read
    // below.
    QTest::qWait(50);
    EXPECT_EQ(subjectsOf(container_.read(specialistClassLogsForWeekProvider).requireValue()),
              QStringList{"음악"});
    EXPECT_TRUE(semesterStates.isEmpty()) << "the semester query stays open within its semester";

    showWeek(kAutumnMonday);
    EXPECT_EQ(subjectsOf(until(specialistClassLogsForCurrentSemesterProvider,
                               [](const auto& v) { return isData(v) && v.value()->size() == 1; })
                             .requireValue()),
              QStringList{"미술"});
    ASSERT_FALSE(semesterStates.isEmpty());
    // Moving to semester 2 reopens the semester query, and the first state it emits is marked
    // stale.
    EXPECT_TRUE(semesterStates.first().isStale());

    // A week of semester 1 and back in one turn: the semester query ends on semester 2's records.
    showWeek(kSpringMonday);
    showWeek(kAutumnMonday);
    test::drainEvents();
    QTest::qWait(50);
    EXPECT_EQ(subjectsOf(until(specialistClassLogsForCurrentSemesterProvider,
                               [](const auto& v) { return isData(v); })
                             .requireValue()),
              QStringList{"미술"});

    // After sign-out both queries end on loaded empty lists.
    cloud_.signOut();
    EXPECT_TRUE(until(specialistClassLogsForWeekProvider,
                      [](const auto& v) { return isData(v) && v.value()->isEmpty(); })
                    .requireValue()
                    .isEmpty());
    EXPECT_TRUE(loaded(specialistClassLogsForCurrentSemesterProvider).isEmpty());
}

TEST_F(ClassLogProvidersTest, TheSpecialistTeacherSummaryCountsClassesAgainstTheirTargets) {
    showWeek(kSpringMonday);
    expectValue(specialistTeacherHoursSummaryProvider,
                QList<SpecialistClassHoursGroup>{});  // no semester dates
    saveSemesters();
    test::await(repo(specialistClassRepositoryProvider)->addClass(5, 1));
    test::await(repo(specialistClassRepositoryProvider)->addClass(6, 2));
    // 5-1 has 영어 on Monday's period 1 in semester 1. 6-2 has a target but no timetable cell, so it
    // shows with a count of 0.
    test::await(repo(specialistTimetableRepositoryProvider)->upsert({1, 1, "영어", 5, 1}, 1));
    SpecialistTeacherHoursTarget targets;
    // Targets are keyed "grade_class".
    targets.semester1 = {{"5_1", {{"영어", 34}}}, {"6_2", {{"체육", 10}}}};
    test::await(repo(specialistTeacherHoursRepoProvider)->save(targets));

    // 5-1 counts eighteen Mondays against 34.
    expectValue(specialistTeacherHoursSummaryProvider,
                QList<SpecialistClassHoursGroup>{{5, 1, {{"영어", 34, 18}}, std::nullopt},
                                                 {6, 2, {{"체육", 10, 0}}, std::nullopt}});

    // A record for another class takes the Monday's period; a target change follows.
    SpecialistClassLogEntry entry;
    entry.date = midnight(kSpringMonday);
    entry.period = 1;
    entry.subject = "체육";
    entry.grade = 6;
    entry.classNumber = 2;
    entry.id = SpecialistClassLogEntry::makeId(entry.date, 1, 6, 2);
    // 6-2's record takes the period that 5-1's timetable holds on kSpringMonday. 5-1 drops 18 → 17
    // and 6-2 gains 1, while the target edit lowers 34 to 30.
    test::await(repo(specialistClassLogRepositoryProvider)->save(entry));
    targets.semester1["5_1"]["영어"] = 30;
    test::await(repo(specialistTeacherHoursRepoProvider)->save(targets));
    expectValue(specialistTeacherHoursSummaryProvider,
                QList<SpecialistClassHoursGroup>{{5, 1, {{"영어", 30, 17}}, std::nullopt},
                                                 {6, 2, {{"체육", 10, 1}}, std::nullopt}});

    cloud_.signOut();
    expectValue(specialistTeacherHoursSummaryProvider, QList<SpecialistClassHoursGroup>{});
}

}  // namespace
}  // namespace quillory
