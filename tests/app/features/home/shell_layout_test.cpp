/*
 * Checks ShellLayout::forWidth, which turns a body width into a narrow flag, a scale and sidebar
 * widths. It also checks that applying that scale to the dark theme keeps every font at 11 px or
 * more, both in the theme's fonts and in the style sheet built from it.
 */
#include "app/features/home/widgets/shell_layout.h"

#include "app/core/theme/app_theme.h"
#include "platform/ui/style_sheet.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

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
    // At 600 the layout is narrow, with a 280-wide drawer either way and no right panel. From 601
    // up, the widths are 56, 200 and 240 times the scale, e.g. 200 × 1.18 = 236 at 2000.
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

TEST(ShellLayoutTest, TheScaleShrinksNoTextStyleBelowElevenPixels) {
    const ui::ThemePtr base = AppTheme::darkTheme();
    // The smallest desktop layout, the smallest window (1024 wide) and a full-size one.
    for (const double width : {601.0, 1024.0, 1400.0}) {
        SCOPED_TRACE(width);
        const ui::ThemePtr theme = base->withTextScale(ShellLayout::forWidth(width).scale);
        // Walks every text role by index up to kTextRoleCount, so roles added later are covered
        // too.
        for (int role = 0; role < ui::kTextRoleCount; ++role) {
            const auto textRole = static_cast<ui::TextRole>(role);
            const int unscaled = base->font(textRole).pixelSize();
            const int scaled = theme->font(textRole).pixelSize();
            EXPECT_GE(scaled, 11) << "role " << role;
            EXPECT_LE(scaled, unscaled) << "role " << role;  // the scale still shrinks the larger styles
        }
        // Labels take their size from the style sheet, which must agree.
        const QString sheet = ui::styleSheetFor(*theme);
        // Every px font size in the sheet is checked, whatever rule it belongs to.
        const QRegularExpression fontSize(QStringLiteral("font-size: (\\d+)px"));
        for (const auto& match : fontSize.globalMatch(sheet))
            EXPECT_GE(match.captured(1).toInt(), 11);
    }
    // At a 1024 width the larger title still shrinks, while the two smallest roles sit exactly on
    // the 11 px floor.
    const ui::ThemePtr smallest = base->withTextScale(ShellLayout::forWidth(1024).scale);
    EXPECT_EQ(smallest->font(ui::TextRole::Title).pixelSize(), 16);  // 22 px at 0.73
    EXPECT_EQ(smallest->font(ui::TextRole::Caption).pixelSize(), 11);
    EXPECT_EQ(smallest->font(ui::TextRole::BodySmall).pixelSize(), 11);
}

}  // namespace
}  // namespace quillory
