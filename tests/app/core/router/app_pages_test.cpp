#include "app/core/router/app_pages.h"
#include "platform/ui/icons.h"

#include <gtest/gtest.h>

#include <QSet>

namespace quillory {
namespace {

// A row added carelessly would be shadowed by an earlier one with its path, or open nothing.
TEST(AppPagesTest, EveryPageHasItsOwnPathAndAScreen) {
    QSet<QString> paths;
    for (const AppPage& page : appPages()) {
        SCOPED_TRACE(page.path.toStdString());
        EXPECT_FALSE(paths.contains(page.path));
        paths << page.path;
        EXPECT_TRUE(page.path.startsWith('/'));
        EXPECT_FALSE(page.title.isEmpty());
        EXPECT_NE(page.createScreen, nullptr);
        // The shell's pages are the menu; a homeroom-only page is one a specialist could otherwise reach.
        EXPECT_EQ(page.leftSidebar.has_value(), page.place == router::RoutePlace::Shell);
        if (page.homeroomOnly) {
            EXPECT_EQ(page.place, router::RoutePlace::Shell);
        }
    }
    EXPECT_EQ(findAppPage("/dashboard")->title, "대시보드");
    EXPECT_EQ(findAppPage("/nowhere"), nullptr);
}

TEST(AppPagesTest, SidebarLabelFollowsTheTeacherMode) {
    const auto label = [](const char* path, bool specialist) {
        const std::optional<PageLabel> shown = findAppPage(path)->sidebarLabel(specialist);
        return shown ? shown->title : QStringLiteral("-");
    };
    EXPECT_EQ(label("/class-management", false), "학급구성");
    EXPECT_EQ(label("/class-management", true), "전담설정");
    EXPECT_EQ(findAppPage("/class-management")->sidebarLabel(true)->icon, ui::icons::classroom);
    EXPECT_EQ(label("/work-log", true), "업무일지");
    EXPECT_EQ(label("/attendance", false), "출결관리");
    EXPECT_EQ(label("/attendance", true), "-");
    EXPECT_EQ(label("/login", false), "-");
}

}  // namespace
}  // namespace quillory
