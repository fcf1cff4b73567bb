#include "app/shared/widgets/right_sidebar/right_sidebar_rules.h"

#include "platform/state/async_value.h"

namespace quillory {

bool specialistRouteHasRightSidebar(const QString& path) {
    static const QStringList paths{QStringLiteral("/class-log"), QStringLiteral("/calendar"),
                                   QStringLiteral("/dashboard"), QStringLiteral("/class-management")};
    return paths.contains(path);
}

bool shouldHideRightSidebar(const state::AsyncValue<SchoolSettings>& settings, const QString& path) {
    return settings.kind() == state::AsyncValue<SchoolSettings>::Kind::data &&
           settings.value()->teacherMode == TeacherMode::specialist && !specialistRouteHasRightSidebar(path);
}

RightSidebarContent rightSidebarContentFor(const state::AsyncValue<SchoolSettings>& settings,
                                           const QString& path) {
    if (settings.hasError())
        return RightSidebarContent::settingsError;
    if (settings.isLoading())
        return RightSidebarContent::empty;
    const bool classLog = path == QLatin1String("/class-log");
    if (settings.value()->teacherMode == TeacherMode::homeroom)
        return classLog ? RightSidebarContent::homeroomClassLog : RightSidebarContent::homeroomDefault;
    if (classLog)
        return RightSidebarContent::specialistClassLog;
    if (path == QLatin1String("/calendar"))
        return RightSidebarContent::specialistDashboardWithQuickAdd;
    if (specialistRouteHasRightSidebar(path))
        return RightSidebarContent::specialistDashboard;
    return RightSidebarContent::empty;
}

}  // namespace quillory
