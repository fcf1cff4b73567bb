/*
 * Checks the two rules that choose the right sidebar's content and whether it is hidden, from the
 * async state of the school settings and the current route path. loaded wraps settings data in a
 * given teacher mode, and failed wraps an error.
 */
#include "app/shared/widgets/right_sidebar/right_sidebar_rules.h"

#include "platform/state/async_value.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quillory {
namespace {

using Settings = state::AsyncValue<SchoolSettings>;
using Content = RightSidebarContent;

Settings loaded(TeacherMode mode) {
    SchoolSettings settings;
    settings.schoolYear = 2026;
    settings.teacherMode = mode;
    return Settings::data(settings);
}

Settings failed() {
    return Settings::error(std::make_exception_ptr(std::runtime_error("permission-denied")));
}

TEST(RightSidebarRulesTest, ContentFollowsSettingsModeAndPage) {
    const Settings homeroom = loaded(TeacherMode::homeroom);
    const Settings specialist = loaded(TeacherMode::specialist);
    struct Case {
        Settings settings;
        QString path;
        Content content;
        bool hidden;
    };
    // A settings error shows its own content whatever the page, and loading shows empty content
    // without hiding the sidebar. For homeroom teachers no row here hides the sidebar. For
    // specialists it is hidden on the evaluation, settings and work-log pages, and class
    // management shares the dashboard content. The calendar adds a quick-add variant in both
    // modes.
    const Case cases[] = {
        {failed(), "/dashboard", Content::settingsError, false},
        {Settings::loading(), "/evaluation", Content::empty, false},
        {homeroom, "/class-log", Content::homeroomClassLog, false},
        {homeroom, "/calendar", Content::homeroomDefaultWithQuickAdd, false},
        {homeroom, "/evaluation", Content::homeroomDefault, false},
        {specialist, "/class-log", Content::specialistClassLog, false},
        {specialist, "/calendar", Content::specialistDashboardWithQuickAdd, false},
        {specialist, "/dashboard", Content::specialistDashboard, false},
        {specialist, "/class-management", Content::specialistDashboard, false},
        {specialist, "/evaluation", Content::empty, true},
        {specialist, "/settings", Content::empty, true},
        {specialist, "/work-log", Content::empty, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rightSidebarContentFor(c.settings, c.path), c.content) << c.path.toStdString();
        EXPECT_EQ(shouldHideRightSidebar(c.settings, c.path), c.hidden) << c.path.toStdString();
    }
}

}  // namespace
}  // namespace quillory
