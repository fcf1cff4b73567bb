/*
 * Defines the page table, one AppPage row per page, giving its path, place, title, sidebar entry,
 * right-sidebar kind and screen factory. The table is a function-local static built on first use,
 * so pointers returned by findAppPage stay valid for the rest of the run. createScreen looks a
 * path up in the table and calls that row's factory, with a PreparingPage for unknown paths.
 */
#include "app/core/router/app_pages.h"

#include "app/core/router/page_paths.h"
#include "app/features/anecdotal_record/view/anecdotal_record_screen.h"
#include "app/features/attendance/view/attendance_screen.h"
#include "app/features/auth/view/login_screen.h"
#include "app/features/auth/view/signup_screen.h"
#include "app/features/calendar/view/calendar_screen.h"
#include "app/features/class_log/view/class_log_screen.h"
#include "app/features/class_management/view/class_management_screen.h"
#include "app/features/dashboard/view/dashboard_screen.h"
#include "app/features/evaluation/view/evaluation_screen.h"
#include "app/features/ime_test/view/ime_test_screen.h"
#include "app/features/semester_tasks/view/semester_tasks_screen.h"
#include "app/features/settings/view/settings_screen.h"
#include "app/features/submission/view/submission_screen.h"
#include "app/features/work_log/view/work_log_screen.h"
#include "app/shared/widgets/preparing_page.h"
#include "platform/ui/icons.h"

namespace quillory {
namespace {

namespace icons = ui::icons;
using C = AppColorsExtension;
using enum RightSidebarKind;
constexpr router::RoutePlace outside = router::RoutePlace::Outside;

// All screens are made with their parent only.
template <typename Screen>
QWidget* screen(const AppPage&, QWidget* parent) {
    return new Screen(parent);
}

// accent is a pointer to a member of AppColorsExtension, not a colour, so a row names which colour
// field to use without holding a colour value.
LeftSidebarPlace entry(char16_t icon, QColor C::*accent, std::optional<PageLabel> specialist = std::nullopt) {
    return {icon, accent, std::move(specialist)};
}

}  // namespace

// A specialist asking about 학급구성 gets "전담설정" with the classroom icon, and gets none for the
// homeroom-only 출결관리. A homeroom teacher always gets the row's title and icon when there is an
// entry.
std::optional<PageLabel> AppPage::sidebarLabel(bool specialist) const {
    if (!leftSidebar || (specialist && homeroomOnly))
        return std::nullopt;
    if (specialist && leftSidebar->specialist)
        return leftSidebar->specialist;
    return PageLabel{title, leftSidebar->icon};
}

const QList<AppPage>& appPages() {
    // The rows use designated initializers, so fields a row leaves out keep AppPage's defaults:
    // without .place a page is inside the shell, and without .rightSidebar it uses shellOwn.
    static const QList<AppPage> pages = {
        {.path = page_paths::login, .place = outside, .title = "로그인", .createScreen = screen<LoginScreen>},
        {.path = page_paths::signup,
         .place = outside,
         .title = "회원가입",
         .createScreen = screen<SignupScreen>},
        {.path = page_paths::imeTest,
         .place = outside,
         .title = "입력기 테스트",
         .createScreen = screen<ImeTestScreen>},

        {.path = page_paths::dashboard,
         .title = "대시보드",
         .leftSidebar = entry(icons::dashboard, &C::pastelBlue),
         .rightSidebar = specialistDashboard,
         .createScreen = screen<DashboardScreen>},
        {.path = page_paths::calendar,
         .title = "캘린더",
         .leftSidebar = entry(icons::calendarMonth, &C::pastelPeach),
         .rightSidebar = specialistDashboard,
         .quickAddRow = true,
         .createScreen = screen<CalendarScreen>},
        {.path = page_paths::classManagement,
         .title = "학급구성",
         .leftSidebar = entry(icons::groups, &C::pastelMint, PageLabel{"전담설정", icons::classroom}),
         .rightSidebar = specialistDashboard,
         .createScreen = screen<ClassManagementScreen>},
        {.path = page_paths::attendance,
         .title = "출결관리",
         .leftSidebar = entry(icons::checkCircleOutline, &C::pastelPink),
         .homeroomOnly = true,
         .createScreen = screen<AttendanceScreen>},
        {.path = page_paths::classLog,
         .title = "수업일지",
         .leftSidebar =
             entry(icons::editNote, &C::pastelLavender, PageLabel{"전담 수업일지", icons::editNote}),
         .rightSidebar = classLog,
         .createScreen = screen<ClassLogScreen>},
        {.path = page_paths::evaluation,
         .title = "학생평가",
         .leftSidebar = entry(icons::star, &C::pastelYellow, PageLabel{"전담 평가", icons::star}),
         .createScreen = screen<EvaluationScreen>},
        {.path = page_paths::anecdotalRecord,
         .title = "누가기록",
         .leftSidebar = entry(icons::historyEdu, &C::pastelPeach),
         .homeroomOnly = true,
         .createScreen = screen<AnecdotalRecordScreen>},
        {.path = page_paths::workLog,
         .title = "업무일지",
         .leftSidebar = entry(icons::workOutline, &C::pastelBlue),
         .createScreen = screen<WorkLogScreen>},
        {.path = page_paths::submission,
         .title = "제출현황",
         .leftSidebar = entry(icons::assignmentTurnedIn, &C::pastelMint),
         .homeroomOnly = true,
         .createScreen = screen<SubmissionScreen>},
        {.path = page_paths::semesterTasks,
         .title = "학기말 업무",
         .leftSidebar = entry(icons::checklist, &C::pastelPink),
         .homeroomOnly = true,
         .createScreen = screen<SemesterTasksScreen>},
        {.path = page_paths::settings,
         .title = "설정",
         .leftSidebar = entry(icons::settings, &C::pastelLavender),
         .createScreen = screen<SettingsScreen>},
    };
    return pages;
}

const AppPage* findAppPage(const QString& path) {
    // Linear search on the exact path; the first matching row wins.
    for (const AppPage& page : appPages()) {
        if (page.path == path)
            return &page;
    }
    return nullptr;
}

QWidget* createScreen(const QString& path, QWidget* parent) {
    if (const AppPage* page = findAppPage(path))
        return page->createScreen(*page, parent);
    // The router opens only the pages of the table; an address of no page still gets a page.
    return new PreparingPage(path, parent);
}

}  // namespace quillory
