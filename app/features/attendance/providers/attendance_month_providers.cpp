/*
 * Provides the attendance page's selected month and that month's live attendance, which is built
 * from the selection and the sign-in state.
 */
#include "app/features/attendance/providers/attendance_month_providers.h"

#include "app/data/providers/shared_data_providers.h"

namespace quillory {

Stream<AttendanceMonth> watchSelectedAttendanceMonth(state::Ref& ref) {
    const QString monthId = ref.watch(selectedAttendanceMonthProvider).yearMonth();
    // When signed out the repository is not touched, and the month id still comes from the
    // selection.
    if (!isSignedIn(ref))
        return state::streamOf(AttendanceMonth::empty(monthId));
    return ref.watch(attendanceRepositoryProvider)->watchMonth(monthId);
}

const state::StateProvider<AttendanceMonthSelection> selectedAttendanceMonthProvider([](state::Ref&) {
    return AttendanceMonthSelection::thisMonth();
});

const state::StreamProvider<AttendanceMonth> attendanceMonthProvider(&watchSelectedAttendanceMonth);

}  // namespace quillory
