/*
 * Tests the shared data providers that feed the app's lists of students, timetables, attendance,
 * class logs and work logs, using the test cloud and a FakeClock. Each test writes through the
 * repositories and then waits with dataOf until a provider holds data its condition accepts, so
 * the loading and error states in between are skipped. Signing out, switching the school year or
 * moving the clock past midnight checks that the providers follow the new user, year or date. The
 * timetable test instead overrides the per-semester provider with streams it drives by hand, to
 * check how the two semesters are joined.
 */
#include "app/data/providers/shared_data_providers.h"
#include "app/data/repositories/class_log_repository.h"
#include "tests/app/data/data_layer_test.h"
#include "tests/support/fake_clock.h"
#include "tests/support/stream_controller.h"

#include <stdexcept>

namespace quillory {
namespace {

using test::await;
using test::waitUntil;

// Dates default to 10:00, well away from a midnight boundary unless a test sets the time itself.
QDateTime at(int year, int month, int day, QTime time = QTime(10, 0)) {
    return QDateTime(QDate(year, month, day), time);
}

class SharedDataProvidersTest : public test::DataLayerTest {
protected:
    void keepAlive(const state::ProviderBase& provider) {
        subscriptions.push_back(container.listenForChanges(provider, [] {}));
    }
    // Waits until the provider holds data (not a load or a failure) that the condition accepts.
    template <typename T, typename Condition>
    T dataOf(const state::StreamProvider<T>& provider, Condition accept) {
        // The provider is subscribed before the wait, because an unwatched provider might never
        // load.
        keepAlive(provider);
        const bool arrived = waitUntil([&] {
            const auto value = container.read(provider);
            return value.kind() == state::AsyncValue<T>::Kind::data && accept(*value.value());
        });
        // Throwing fails the test with a message instead of dereferencing the value of a provider
        // that holds no data.
        if (!arrived)
            throw std::runtime_error("the provider never held the expected data");
        return *container.read(provider).value();
    }
    // Marks a single day for one student: the range starts and ends on that day, and the
    // repository is opened for that day's year.
    void setRange(const QString& student, const QDate& day, AttendanceMark mark) {
        await(AttendanceRepository(auth(), db(), day.year())
                  .setRangeForStudent(student, day, day, mark, {}, {}));
    }

    state::ProviderContainer container{{cloudAppProvider.overrideWithValue(&cloud.app()),
                                        sharedPreferencesProvider.overrideWithValue(nullptr)}};
    std::vector<state::ProviderSubscription> subscriptions;
};

// Signed out, each list provider settles on an empty list. The current month's attendance is an
// empty month whose id comes from the clock, here 2026-04.
TEST_F(SharedDataProvidersTest, SignedOutEveryListIsEmptyAndTheMonthIsTodays) {
    test::FakeClock clock(at(2026, 4, 20));
    cloud.signOut();
    const auto empty = [](const auto& list) { return list.isEmpty(); };
    EXPECT_TRUE(dataOf(studentsProvider, empty).isEmpty());
    EXPECT_TRUE(dataOf(timetableForSemesterProvider(1), empty).isEmpty());
    EXPECT_TRUE(dataOf(allMonthsAttendanceProvider, empty).isEmpty());
    EXPECT_TRUE(dataOf(currentWeekClassLogsProvider, empty).isEmpty());
    EXPECT_TRUE(dataOf(recentWorkLogsProvider, empty).isEmpty());
    EXPECT_EQ(dataOf(currentMonthAttendanceProvider, [](const auto&) { return true; }),
              AttendanceMonth::empty("2026-04"));
    EXPECT_EQ(container.read(studentSearchQueryProvider), QString());
}

// One student is stored under 2026 and one under 2027. The list follows the school year saved in
// the settings, then empties on sign-out, then shows only the new user's own 2026 student.
TEST_F(SharedDataProvidersTest, StudentsFollowTheSchoolYearAndTheUser) {
    test::FakeClock clock(at(2026, 4, 20));
    await(StudentRepository(auth(), db(), 2026).addStudent({.name = "김하늘", .number = 1}));
    await(StudentRepository(auth(), db(), 2027).addStudent({.name = "이바다", .number = 1}));
    const auto named = [](const QString& name) {
        return [name](const QList<Student>& students) {
            return students.size() == 1 && students[0].name == name;
        };
    };
    dataOf(studentsProvider, named("김하늘"));

    await(SettingsRepository(auth(), db()).updateSchoolYear(2027));
    dataOf(studentsProvider, named("이바다"));

    cloud.signOut();
    dataOf(studentsProvider, [](const QList<Student>& students) { return students.isEmpty(); });
    cloud.signInNewUser();
    await(StudentRepository(auth(), db(), 2026).addStudent({.name = "박구름", .number = 3}));
    dataOf(studentsProvider, named("박구름"));
}

TEST_F(SharedDataProvidersTest, TodaysMarksFollowTheDateIntoTheNextMonth) {
    // The clock is 300 ms before midnight on 30 April. s3 shares the month but not the day, and s2
    // is on 1 May, so today's map holds only s1.
    test::FakeClock clock(at(2026, 4, 30, QTime(23, 59, 59, 700)));
    setRange("s1", QDate(2026, 4, 30), AttendanceMark::sickAbsent);
    setRange("s2", QDate(2026, 5, 1), AttendanceMark::otherLate);
    setRange("s3", QDate(2026, 4, 1), AttendanceMark::otherLate);
    keepAlive(todayAttendanceProvider);
    ASSERT_TRUE(waitUntil([&] { return !container.read(todayAttendanceProvider).isEmpty(); }));
    EXPECT_EQ(container.read(todayAttendanceProvider),
              (QMap<QString, AttendanceMark>{{"s1", AttendanceMark::sickAbsent}}));

    // After midnight, today's marks and the current month must both move to May.
    clock.set(at(2026, 5, 1, QTime(0, 0, 1)));
    ASSERT_TRUE(waitUntil([&] { return container.read(todayAttendanceProvider).contains("s2"); }));
    EXPECT_EQ(container.read(todayAttendanceProvider),
              (QMap<QString, AttendanceMark>{{"s2", AttendanceMark::otherLate}}));
    EXPECT_EQ(container.read(currentMonthAttendanceProvider).value()->id, QStringLiteral("2026-05"));
}

// The week of Sunday 26 April runs from Monday 20 April, so the logs of 20 and 24 April show,
// while those of 17 and 27 April do not. After midnight only the 27 April log belongs to the new
// week.
TEST_F(SharedDataProvidersTest, ThisWeeksClassLogsRunFromMondayAndMoveOnWithTheWeek) {
    test::FakeClock clock(at(2026, 4, 26, QTime(23, 59, 59, 700)));  // a Sunday
    const ClassLogRepository logs(auth(), db(), 2026);
    for (const QDate& day :
         {QDate(2026, 4, 17), QDate(2026, 4, 20), QDate(2026, 4, 24), QDate(2026, 4, 27)}) {
        await(logs.saveRange(QDateTime(day, QTime(0, 0)), 1, 1, "국어", {}, {}, false));
    }
    const auto days = [](const QList<ClassLogEntry>& entries) {
        QList<QDate> dates;
        for (const ClassLogEntry& entry : entries)
            dates.append(entry.date.date());
        // Sorting makes the comparison independent of the order the provider returns.
        std::sort(dates.begin(), dates.end());
        return dates;
    };
    EXPECT_EQ(days(dataOf(currentWeekClassLogsProvider, [](const auto& e) { return !e.isEmpty(); })),
              (QList<QDate>{QDate(2026, 4, 20), QDate(2026, 4, 24)}));

    clock.set(at(2026, 4, 27, QTime(0, 0, 1)));
    EXPECT_EQ(
        days(dataOf(currentWeekClassLogsProvider,
                    [](const auto& e) { return e.size() == 1 && e[0].date.date() == QDate(2026, 4, 27); })),
        QList<QDate>{QDate(2026, 4, 27)});
}

// A settable semester, starting at 1, that the timetable test wires currentSemesterProvider to, so
// setState can switch the semester.
const auto testSemesterProvider = state::StateProvider<int>([](state::Ref&) { return 1; });

// Semester 1 reads the first stream and any other semester reads the second, so each stream's
// events can be sent one at a time.
TEST_F(SharedDataProvidersTest, TimetablesFollowTheSemesterAndJoinOnlyWhenBothHaveArrived) {
    test::StreamController<QList<TimetableEntry>> first;
    test::StreamController<QList<TimetableEntry>> second;
    state::ProviderContainer timetables{{
        timetableForSemesterProvider.overrideWith([&](state::Ref&, const int& semester) {
            return semester == 1 ? first.stream() : second.stream();
        }),
        currentSemesterProvider.overrideWith([](state::Ref& ref) { return ref.watch(testSemesterProvider); }),
    }};
    auto both = timetables.listenForChanges(timetableBothSemestersProvider, [] {});
    auto current = timetables.listenForChanges(timetableProvider, [] {});

    const TimetableEntry monday{.weekday = 1, .period = 1, .subject = "국어"};
    const TimetableEntry friday{.weekday = 5, .period = 2, .subject = "과학"};
    first.add({monday});
    // With only semester 1 arrived, the joined list is still loading, while the current-semester
    // timetable already shows semester 1's cell.
    EXPECT_TRUE(timetables.read(timetableBothSemestersProvider).isLoading());
    EXPECT_EQ(timetables.read(timetableProvider).value(), QList<TimetableEntry>{monday});

    // An error on either stream makes the joined value an error. New data from that stream
    // replaces the error, and the join lists semester 1's cells before semester 2's.
    second.addError(std::make_exception_ptr(std::runtime_error("semester 2")));
    EXPECT_TRUE(timetables.read(timetableBothSemestersProvider).hasError());
    second.add({friday});
    EXPECT_EQ(timetables.read(timetableBothSemestersProvider).value(),
              (QList<TimetableEntry>{monday, friday}));

    // With both streams failing, the joined error is semester 1's.
    first.addError(std::make_exception_ptr(std::runtime_error("semester 1")));
    second.addError(std::make_exception_ptr(std::runtime_error("semester 2")));
    try {
        std::rethrow_exception(timetables.read(timetableBothSemestersProvider).error());
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "semester 1");
    }

    // After the switch, the timetable follows the second stream, whose latest event was an error,
    // until new data arrives.
    timetables.read(testSemesterProvider.notifier).setState(2);
    EXPECT_TRUE(timetables.read(timetableProvider).hasError());
    second.add({friday});
    EXPECT_EQ(timetables.read(timetableProvider).value(), QList<TimetableEntry>{friday});
}

}  // namespace
}  // namespace quillory
