#include "app/features/home/widgets/shell_layout.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(ShellLayoutTest, WidthDecidesLayoutScaleAndSidebarWidths) {
    struct Case {
        double width;
        bool narrow;
        double scale;
        double leftCollapsed;
        double leftExpanded;
        double right;
    };
    const Case cases[] = {
        {600, true, 1, 280, 280, 0},
        {601, false, 0.72, 40.32, 144, 172.8},
        {1008, false, 0.72, 40.32, 144, 172.8},
        {1400, false, 1, 56, 200, 240},
        {2000, false, 1.18, 66.08, 236, 283.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const ShellLayout layout = ShellLayout::forWidth(c.width);
        EXPECT_EQ(layout.narrow, c.narrow);
        EXPECT_DOUBLE_EQ(layout.scale, c.scale);
        EXPECT_NEAR(layout.leftWidth(true), c.leftCollapsed, 1e-9);
        EXPECT_NEAR(layout.leftWidth(false), c.leftExpanded, 1e-9);
        EXPECT_NEAR(layout.rightWidth, c.right, 1e-9);
    }
}

}  // namespace
}  // namespace quillory
