/*
 * Builds the providers every screen shares: repositories scoped to the signed-in user's active
 * school year, live lists that stay empty without a sign-in, and a today date that rebuilds itself
 * just after each local midnight. The month id, this week's Monday and today's marks are derived
 * from today, so they move on with the date. The timetable of both semesters is joined from a
 * per-semester family.
 */
#include "app/data/providers/shared_data_providers.h"

#include "app/data/providers/semester_timetables_join.h"
#include "app/data/repositories/class_log_repository.h"
#include "platform/core/clock.h"

#include <QTimer>

namespace quillory {

namespace {

// A little past midnight, so that the clock has surely turned.
constexpr qint64 kMidnightMarginMs = 50;

// Derived from today, they change only when the month or the week does, so the live reads built on them
// are opened again only then.
const auto currentMonthIdProvider = state::Provider<QString>(
    [](state::Ref& ref) { return AttendanceMonth::formatYearMonth(ref.watch(todayProvider)); });

// dayOfWeek runs from 1 for Monday to 7 for Sunday, so adding 1 - dayOfWeek always steps back to
// this week's Monday; on a Sunday it goes back six days, never forward.
const auto thisWeekMondayProvider = state::Provider<QDateTime>([](state::Ref& ref) {
    const QDate today = ref.watch(todayProvider);
    return QDateTime(today.addDays(1 - today.dayOfWeek()), QTime(0, 0));
});

}  // namespace

QDate followToday(state::Ref& ref) {
    const QDateTime now = Clock::current().now();
    // The timer has no parent; the onDispose hook below stops and frees it whenever the provider
    // is rebuilt or dropped.
    auto* midnight = new QTimer;
    midnight->setSingleShot(true);
    midnight->setTimerType(Qt::PreciseTimer);
    // The timeout invalidates this provider, and its rebuild reruns this function, which reads the
    // new date and arms a fresh timer.
    QObject::connect(midnight, &QTimer::timeout, [&ref] { ref.invalidateSelf(); });
    // Example: at 23:59:59.900, untilMidnight is 100 ms and the timer fires after 150 ms. A
    // negative gap, such as after a clock step, is clamped to 0, so the timer fires after the
    // margin alone.
    const qint64 untilMidnight = now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 0)));
    midnight->start(static_cast<int>(std::max<qint64>(untilMidnight, 0) + kMidnightMarginMs));
    // The timer may be the one whose timeout rebuilds this provider: stop it now, delete it later.
    ref.onDispose([midnight] {
        midnight->stop();
        midnight->deleteLater();
    });
    // The date comes from the same now used to arm the timer, so the timer always targets the
    // midnight after the returned day.
    return now.date();
}

Stream<QList<Student>> watchStudentsOfSignedInUser(state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<Student>());
    return ref.watch(studentRepositoryProvider)->watchStudents();
}

Stream<QList<TimetableEntry>> watchTimetableOfSemester(state::Ref& ref, const int& semester) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<TimetableEntry>());
    return ref.watch(timetableRepositoryProvider)->watchTimetable(semester);
}

state::AsyncValue<QList<TimetableEntry>> joinSemesterTimetables(state::Ref& ref) {
    return joinSemesters(ref, timetableForSemesterProvider);
}

Stream<AttendanceMonth> watchCurrentMonthAttendance(state::Ref& ref) {
    // The month id is watched before the sign-in check, so even the empty placeholder carries the
    // current month and is rebuilt when the month changes.
    const QString monthId = ref.watch(currentMonthIdProvider);
    if (!isSignedIn(ref))
        return state::streamOf(AttendanceMonth::empty(monthId));
    return ref.watch(attendanceRepositoryProvider)->watchMonth(monthId);
}

QMap<QString, AttendanceMark> marksOfToday(state::Ref& ref) {
    const state::AsyncValue<AttendanceMonth> month = ref.watch(currentMonthAttendanceProvider);
    const int today = ref.watch(todayProvider).day();
    QMap<QString, AttendanceMark> marks;
    // A month still loading may hold the previous month's value; only this month's data counts.
    if (month.kind() != state::AsyncValue<AttendanceMonth>::Kind::data)
        return marks;
    // The month's marks map each student to marks by day of month; only students with a mark on
    // today's day number enter the result.
    for (auto student = month.value()->marks.cbegin(); student != month.value()->marks.cend(); ++student) {
        const auto mark = student->constFind(today);
        if (mark != student->cend())
            marks.insert(student.key(), *mark);
    }
    return marks;
}

Stream<QList<AttendanceMonth>> watchAllMonthsAttendance(state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<AttendanceMonth>());
    return ref.watch(attendanceRepositoryProvider)->watchAllMonths();
}

Stream<QList<ClassLogEntry>> watchThisWeeksClassLogs(state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<ClassLogEntry>());
    // This stream depends on thisWeekMondayProvider rather than the selected week, so it follows
    // today's week whatever the class log shows.
    const ClassLogRepository repository(ref.watch(firebaseAuthProvider), ref.watch(firestoreProvider),
                                        ref.watch(activeSchoolYearProvider));
    return repository.watchWeek(ref.watch(thisWeekMondayProvider));
}

Stream<QList<WorkLogEntry>> watchRecentWorkLogs(state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<WorkLogEntry>());
    return ref.watch(workLogRepositoryProvider)->watchRecent();
}

const state::Provider<std::shared_ptr<AttendanceRepository>> attendanceRepositoryProvider(
    &buildYearRepository<AttendanceRepository>);

const state::Provider<std::shared_ptr<StudentRepository>> studentRepositoryProvider(
    &buildYearRepository<StudentRepository>);

const state::Provider<std::shared_ptr<TimetableRepository>> timetableRepositoryProvider(
    &buildYearRepository<TimetableRepository>);

const state::Provider<std::shared_ptr<WorkLogRepository>> workLogRepositoryProvider(
    &buildYearRepository<WorkLogRepository>);

const state::Provider<QDate> todayProvider(&followToday);

const state::StreamProvider<QList<Student>> studentsProvider(&watchStudentsOfSignedInUser);

const state::StreamProviderFamily<QList<TimetableEntry>, int> timetableForSemesterProvider(
    &watchTimetableOfSemester);

const state::Provider<state::AsyncValue<QList<TimetableEntry>>> timetableProvider([](state::Ref& ref) {
    // The semester number is watched first, then that semester's family member, so moving the
    // selected week into the other semester switches to that semester's stream.
    return ref.watch(timetableForSemesterProvider(ref.watch(currentSemesterProvider)));
});

const state::Provider<state::AsyncValue<QList<TimetableEntry>>> timetableBothSemestersProvider(
    &joinSemesterTimetables);

const state::StreamProvider<AttendanceMonth> currentMonthAttendanceProvider(&watchCurrentMonthAttendance);

const state::Provider<QMap<QString, AttendanceMark>> todayAttendanceProvider(&marksOfToday);

const state::StreamProvider<QList<AttendanceMonth>> allMonthsAttendanceProvider(&watchAllMonthsAttendance);

const state::StreamProvider<QList<ClassLogEntry>> currentWeekClassLogsProvider(&watchThisWeeksClassLogs);

const state::StreamProvider<QList<WorkLogEntry>> recentWorkLogsProvider(&watchRecentWorkLogs);

const state::StateProvider<QString> studentSearchQueryProvider([](state::Ref&) { return QString(); });

}  // namespace quillory
