/*
 * Decides from the school settings and the current route whether the shell drops its right
 * sidebar. Settings that are still loading or have failed always keep the sidebar.
 */
#include "app/shared/widgets/right_sidebar_visibility.h"

#include <QStringList>

namespace quillory {

bool shouldHideRightSidebar(const state::AsyncValue<SchoolSettings>& settings, const QString& location) {
    static const QStringList kWithSidebar{"/class-log", "/calendar", "/dashboard", "/class-management"};
    if (settings.kind() != state::AsyncValue<SchoolSettings>::Kind::data)
        return false;
    return settings.value()->teacherMode == TeacherMode::specialist && !kWithSidebar.contains(location);
}

}  // namespace quillory
