#pragma once

#include "app/data/models/school_settings.h"

#include <QString>

namespace quillory {

namespace state {
template <typename T>
class AsyncValue;
}

// The pages on which a specialist teacher has a right sidebar.
bool specialistRouteHasRightSidebar(const QString& path);

// True only when the settings have loaded, the teacher is a specialist and the page has no right sidebar:
// the shell then gives the panel no width and no expand button.
bool shouldHideRightSidebar(const state::AsyncValue<SchoolSettings>& settings, const QString& path);

// What the right sidebar shows, chosen by the settings' state, the teacher mode and the page.
enum class RightSidebarContent {
    settingsError,
    empty,
    homeroomDefault,
    homeroomDefaultWithQuickAdd,
    homeroomClassLog,
    specialistClassLog,
    specialistDashboardWithQuickAdd,
    specialistDashboard,
};

RightSidebarContent rightSidebarContentFor(const state::AsyncValue<SchoolSettings>& settings,
                                           const QString& path);

}  // namespace quillory
