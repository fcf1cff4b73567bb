#pragma once

#include "app/data/models/attendance_month.h"
#include "app/data/models/class_log_entry.h"
#include "app/data/models/student.h"
#include "app/data/models/timetable_entry.h"
#include "app/data/models/work_log_entry.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/repositories/attendance_repository.h"
#include "app/data/repositories/student_repository.h"
#include "app/data/repositories/timetable_repository.h"
#include "app/data/repositories/work_log_repository.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "platform/state/state.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

namespace quillory {

// The data every screen shares: repositories of the signed-in user's active school year and the live
// lists they give. Live lists are empty while nobody is signed in and open no database subscription.

template <typename Repository>
std::shared_ptr<Repository> buildYearRepository(state::Ref& ref) {
    return std::make_shared<Repository>(ref.watch(firebaseAuthProvider), ref.watch(firestoreProvider),
                                        ref.watch(activeSchoolYearProvider));
}

extern const state::Provider<std::shared_ptr<AttendanceRepository>> attendanceRepositoryProvider;
extern const state::Provider<std::shared_ptr<StudentRepository>> studentRepositoryProvider;
extern const state::Provider<std::shared_ptr<TimetableRepository>> timetableRepositoryProvider;
extern const state::Provider<std::shared_ptr<WorkLogRepository>> workLogRepositoryProvider;

// The device's calendar day; it moves on at local midnight while the program runs.
QDate followToday(state::Ref& ref);
extern const state::Provider<QDate> todayProvider;

// Students by number.
Stream<QList<Student>> watchStudentsOfSignedInUser(state::Ref& ref);
extern const state::StreamProvider<QList<Student>> studentsProvider;

// The homeroom timetable of a semester (1 or 2).
Stream<QList<TimetableEntry>> watchTimetableOfSemester(state::Ref& ref, const int& semester);
extern const state::StreamProviderFamily<QList<TimetableEntry>, int> timetableForSemesterProvider;

// The timetable of the semester the class log shows.
extern const state::Provider<state::AsyncValue<QList<TimetableEntry>>> timetableProvider;

// Semester 1's cells, then semester 2's: failed when either failed (semester 1 first), loading while
// either loads.
state::AsyncValue<QList<TimetableEntry>> joinSemesterTimetables(state::Ref& ref);
extern const state::Provider<state::AsyncValue<QList<TimetableEntry>>> timetableBothSemestersProvider;

// This month's attendance document; it follows the month when the date changes.
Stream<AttendanceMonth> watchCurrentMonthAttendance(state::Ref& ref);
extern const state::StreamProvider<AttendanceMonth> currentMonthAttendanceProvider;

// Today's mark of each student who has one; empty until this month's document has been read.
QMap<QString, AttendanceMark> marksOfToday(state::Ref& ref);
extern const state::Provider<QMap<QString, AttendanceMark>> todayAttendanceProvider;

// Every month of the school year, chronologically.
Stream<QList<AttendanceMonth>> watchAllMonthsAttendance(state::Ref& ref);
extern const state::StreamProvider<QList<AttendanceMonth>> allMonthsAttendanceProvider;

// The homeroom class log of this week (Monday to Friday); it follows the week when the date changes.
Stream<QList<ClassLogEntry>> watchThisWeeksClassLogs(state::Ref& ref);
extern const state::StreamProvider<QList<ClassLogEntry>> currentWeekClassLogsProvider;

// The ten newest work-log entries.
Stream<QList<WorkLogEntry>> watchRecentWorkLogs(state::Ref& ref);
extern const state::StreamProvider<QList<WorkLogEntry>> recentWorkLogsProvider;

// The text of the right sidebar's student search.
extern const state::StateProvider<QString> studentSearchQueryProvider;

}  // namespace quillory
