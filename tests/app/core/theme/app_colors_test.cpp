/*
 * Checks the app's two colour sets and the themes built on them: fixed colour values, finding the
 * colour set from a widget, interpolating between sets, and how each theme styles text fields and
 * filled buttons. A widget takes its colours from the theme applied to it or to an ancestor, and
 * falls back to the dark set when that theme carries none.
 */
#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/app_theme.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

namespace quillory {
namespace {

TEST(AppColorsTest, BothSetsCarryTheirNamedColours) {
    const AppColorsExtension& dark = AppColorsExtension::dark();
    const AppColorsExtension& light = AppColorsExtension::light();
    EXPECT_EQ(dark.background.rgba(), 0xFF202124u);
    EXPECT_EQ(dark.infoFg.rgba(), 0xFF93C5FDu);
    EXPECT_EQ(dark.accent.rgba(), 0xFF34D399u);
    EXPECT_EQ(light.background.rgba(), 0xFFFAFAF7u);
    EXPECT_EQ(light.surfaceAlt.rgba(), 0xFFF3F1ECu);
    EXPECT_EQ(light.infoFg.rgba(), 0xFF1D4ED8u);
    // The dark status colours are pastels, except the error colour.
    EXPECT_EQ(dark.success, dark.pastelMint);
    EXPECT_EQ(dark.warning, dark.pastelYellow);
    EXPECT_EQ(dark.info, dark.pastelBlue);
    EXPECT_NE(dark.error, dark.pastelPink);
}

TEST(AppColorsTest, ViewsWithoutAThemeColourSetGetTheDarkOne) {
    QWidget bare;
    // A default Theme carries no colour set, so the lookup falls back to the dark one.
    ui::applyTheme(&bare, std::make_shared<ui::Theme>());
    EXPECT_EQ(AppColorsContext::colors(&bare).background, AppColorsExtension::dark().background);

    QWidget lit;
    ui::applyTheme(&lit, AppTheme::lightTheme());
    // The child has no theme of its own and finds the light set through its parent.
    QWidget child(&lit);
    EXPECT_EQ(AppColorsContext::colors(&child).background, AppColorsExtension::light().background);
}

TEST(AppColorsTest, LerpMixesEveryChannelAndIgnoresOtherKinds) {
    const AppColorsExtension& dark = AppColorsExtension::dark();
    const AppColorsExtension& light = AppColorsExtension::light();
    EXPECT_EQ(dark.lerp(light, 0).surface, dark.surface);
    EXPECT_EQ(dark.lerp(light, 1).surface, light.surface);
    EXPECT_EQ(dark.lerp(light, 1).infoFg, light.infoFg);
    const QColor halfway = dark.lerp(light, 0.5).background;  // 0x20 -> 0xFA, 0x21 -> 0xFA, 0x24 -> 0xF7
    // (0x21+0xFA)/2 and (0x24+0xF7)/2 are both 141.5 and come out as 0x8E, so halves round up;
    // 0x20 and 0xFA meet at exactly 0x8D.
    EXPECT_EQ(halfway, QColor(0x8D, 0x8E, 0x8E));

    struct Other : ui::ThemeExtension {};
    // A lerp against an extension of another kind returns this set unchanged at t = 0.5.
    EXPECT_EQ(dark.lerp(Other{}, 0.5).background, dark.background);
}

TEST(AppThemeTest, OnlyTheLightThemeOutlinesRestingTextFields) {
    // The dark theme has no resting outline at all, not merely one in a dark colour.
    EXPECT_FALSE(AppTheme::darkTheme()->colors.fieldOutline.has_value());
    EXPECT_EQ(AppTheme::lightTheme()->colors.fieldOutline, AppColorsExtension::light().border);
    EXPECT_EQ(AppTheme::darkTheme()->colors.primary, AppColorsExtension::dark().accent);
    EXPECT_TRUE(AppTheme::darkTheme()->dark);
    EXPECT_FALSE(AppTheme::lightTheme()->dark);
}

// White on the bright accent of the dark theme would not read: there a filled button is lettered in the
// page colour, in the light theme in white on a deepened accent.
TEST(AppThemeTest, FilledButtonsLetterInTheColourThatReadsOnTheirFill) {
    const struct {
        ui::ThemePtr theme;
        QColor label;
    } cases[] = {{AppTheme::darkTheme(), AppColorsExtension::dark().background},
                 {AppTheme::lightTheme(), QColor(Qt::white)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme->dark ? "dark" : "light");
        QWidget page;
        auto* filled = new QPushButton(QStringLiteral("저장"), &page);
        // The variant property is what marks the button as filled for the theme's styling.
        filled->setProperty("variant", QStringLiteral("filled"));
        ui::applyTheme(&page, c.theme);
        // Polishing applies the theme's style now, so the palette read below is the styled one.
        filled->ensurePolished();
        EXPECT_EQ(filled->palette().color(QPalette::ButtonText), c.label);
        EXPECT_EQ(c.theme->colors.onFilledButton, c.label);
    }
    EXPECT_EQ(AppTheme::darkTheme()->colors.primaryFill, AppColorsExtension::dark().accent);
    // In the light theme the fill differs from the accent; in the dark one it is the accent
    // itself.
    EXPECT_NE(AppTheme::lightTheme()->colors.primaryFill, AppColorsExtension::light().accent);
}

}  // namespace
}  // namespace quillory
