#include "app/core/theme/app_theme.h"

#include "app/core/theme/app_typography.h"
#include "platform/ui/contrast.h"

namespace quillory {

ui::ThemePtr AppTheme::darkTheme() {
    return build(AppColorsExtension::dark(), true);
}

ui::ThemePtr AppTheme::lightTheme() {
    return build(AppColorsExtension::light(), false);
}

ui::ThemePtr AppTheme::build(const AppColorsExtension& colors, bool dark) {
    auto theme = std::make_shared<ui::Theme>();
    theme->dark = dark;
    ui::ThemeColors& c = theme->colors;
    c.background = colors.background;
    c.surface = colors.surface;
    c.surfaceAlt = colors.surfaceAlt;
    c.border = colors.border;
    c.text = colors.textPrimary;
    c.textSecondary = colors.textSecondary;
    c.textTertiary = colors.textTertiary;
    c.primary = colors.accent;
    // What is drawn on the accent and error colours: the page colour in the dark theme, white in the light;
    // filled buttons too, so that their labels read on the bright accent of the dark theme.
    c.onPrimary = dark ? colors.background : QColor(Qt::white);
    c.onFilledButton = c.onPrimary;
    // The accent as text and as a fill under text: the same hue, deepened in the light theme as far as
    // reading asks, while focus rings and other marks keep the accent itself.
    c.primaryText = colors.accent;
    for (const QColor& fill : {colors.background, colors.surface, colors.surfaceAlt})
        c.primaryText = ui::readableOn(c.primaryText, fill);
    c.primaryFill = ui::readableOn(colors.accent, c.onPrimary);
    c.secondary = colors.pastelLavender;
    c.error = colors.error;
    c.onError = dark ? colors.background : QColor(Qt::white);
    c.successBg = colors.successBg;
    c.successFg = colors.successFg;
    c.infoBg = colors.infoBg;
    c.infoFg = colors.infoFg;
    c.errorBg = colors.errorBg;
    c.errorFg = colors.errorFg;
    if (!dark)
        c.fieldOutline = colors.border;

    using R = ui::TextRole;
    auto set = [&](R role, const ui::TextStyle& style) { theme->text[static_cast<int>(role)] = style; };
    set(R::Display, AppTypography::notionDisplay());
    set(R::Title, AppTypography::notionTitle());
    set(R::Subtitle, AppTypography::notionSubtitle());
    set(R::BodyLarge, AppTypography::notionBodyLarge());
    set(R::Body, AppTypography::notionBody());
    set(R::BodySmall, AppTypography::notionBodySmall());
    set(R::Label, AppTypography::notionLabel());
    set(R::LabelStrong, AppTypography::notionLabelStrong());
    set(R::Caption, AppTypography::notionCaption());
    set(R::Number, AppTypography::notionNumber());
    set(R::NumberSmall, AppTypography::notionNumberSmall());

    theme->extensions.push_back(std::make_shared<AppColorsExtension>(colors));
    return theme;
}

}  // namespace quillory
