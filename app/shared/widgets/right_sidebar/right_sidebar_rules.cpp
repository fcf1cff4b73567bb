/*
 * Pure rules that turn the school settings' async state and a page path into the right sidebar's
 * content, and decide whether the shell hides the sidebar. Both rules look the page up with
 * findAppPage and go by its rightSidebar kind. Only the content rule also reads the page's
 * quickAddRow. A path with no page falls back to shellOwn there and counts as having no sidebar
 * here, so the two rules agree.
 */
#include "app/shared/widgets/right_sidebar/right_sidebar_rules.h"

#include "app/core/router/app_pages.h"
#include "platform/state/async_value.h"

namespace quillory {

bool specialistRouteHasRightSidebar(const QString& path) {
    const AppPage* page = findAppPage(path);
    return page && page->rightSidebar != RightSidebarKind::shellOwn;
}

bool shouldHideRightSidebar(const state::AsyncValue<SchoolSettings>& settings, const QString& path) {
    return settings.kind() == state::AsyncValue<SchoolSettings>::Kind::data &&
           settings.value()->teacherMode == TeacherMode::specialist && !specialistRouteHasRightSidebar(path);
}

RightSidebarContent rightSidebarContentFor(const state::AsyncValue<SchoolSettings>& settings,
                                           const QString& path) {
    // An error wins over loading; the order of these two checks decides what shows when both hold.
    if (settings.hasError())
        return RightSidebarContent::settingsError;
    if (settings.isLoading())
        return RightSidebarContent::empty;
    // Past the two checks the settings are taken to hold data, and value() is dereferenced without
    // a further test.
    const bool homeroom = settings.value()->teacherMode == TeacherMode::homeroom;
    const AppPage* page = findAppPage(path);
    // An address of no page gets what most pages get.
    const RightSidebarKind kind = page ? page->rightSidebar : RightSidebarKind::shellOwn;
    // The class-log kind is split by teacher mode before anything else, so it is the only kind
    // that gives a specialist a panel of its own on that page.
    if (kind == RightSidebarKind::classLog)
        return homeroom ? RightSidebarContent::homeroomClassLog : RightSidebarContent::specialistClassLog;
    // A homeroom teacher gets the shell's panel on every other page, whatever its kind. The
    // quick-add variant applies only when a known page asks for it.
    if (homeroom) {
        return page && page->quickAddRow ? RightSidebarContent::homeroomDefaultWithQuickAdd
                                         : RightSidebarContent::homeroomDefault;
    }
    if (kind == RightSidebarKind::specialistDashboard) {
        // page is not null here: a missing page yields shellOwn, never specialistDashboard.
        return page->quickAddRow ? RightSidebarContent::specialistDashboardWithQuickAdd
                                 : RightSidebarContent::specialistDashboard;
    }
    // A specialist on a shellOwn page or an unknown path gets the bare surface.
    return RightSidebarContent::empty;
}

}  // namespace quillory
