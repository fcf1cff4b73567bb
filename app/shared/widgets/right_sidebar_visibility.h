#pragma once

#include "app/data/models/school_settings.h"
#include "platform/state/async_value.h"

#include <QString>

namespace quillory {

// Whether the shell leaves out its right sidebar: once the settings have loaded, for a specialist teacher
// on every page but the class log, the calendar, the dashboard and class management.
bool shouldHideRightSidebar(const state::AsyncValue<SchoolSettings>& settings, const QString& location);

}  // namespace quillory
