/*
 * Builds and keeps the named text styles. Every style is a function-local static, so its family
 * list, weight, size, line height and letter spacing are fixed on its first read. The Jua, Gowun
 * Dodum and Gaegu styles also ask one shared web-font loader for their family and weight at that
 * moment. warmUp reads them all so these requests start early, not when a view first draws.
 */
#include "app/core/theme/app_typography.h"

#include "app/core/constants/app_config.h"
#include "platform/ui/web_font_loader.h"

#include <QStandardPaths>

namespace quillory {
namespace {

const QString kPretendard = QStringLiteral("Pretendard");

// The named family comes first and the fallback families follow it, so text can still be drawn
// from a later family when the first is absent or lacks a glyph.
ui::TextStyle style(const QString& family, int weight, double size, std::optional<double> height = {},
                    std::optional<double> letterSpacing = {}) {
    return ui::TextStyle{QStringList{family} + AppTypography::fallbackFamilies(), weight, size, height,
                         letterSpacing};
}

// Built on first use; the service address comes from the app configuration, and fetched fonts are
// cached in a web_fonts folder under the user's cache location.
ui::WebFontLoader& webFonts() {
    static ui::WebFontLoader loader(
        QUrl(AppConfig::webFontServiceUrl()),
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/web_fonts"));
    return loader;
}

ui::TextStyle webStyle(const QString& family, int weight, double size, std::optional<double> height = {}) {
    // The family is requested before the style is returned; since each caller keeps the result in
    // a static, a family and weight are requested once per style, not once per draw.
    webFonts().request(family, weight);
    return style(family, weight, size, height);
}

}  // namespace

QStringList AppTypography::fallbackFamilies() {
    return {QStringLiteral("Noto Sans KR"), QStringLiteral("Noto Sans CJK KR"),
            QStringLiteral("Apple SD Gothic Neo"), QStringLiteral("Malgun Gothic"),
            QStringLiteral("sans-serif")};
}

// Paperlogy cannot ship; its styles use Pretendard at the same weight.
const ui::TextStyle& AppTypography::notionDisplay() {
    // Letter spacing is left unset for the display, title, subtitle and caption styles, unlike the
    // body and label styles.
    static const ui::TextStyle s = style(kPretendard, 700, 32, 1.2);
    return s;
}
const ui::TextStyle& AppTypography::notionTitle() {
    static const ui::TextStyle s = style(kPretendard, 600, 22, 1.25);
    return s;
}
const ui::TextStyle& AppTypography::notionSubtitle() {
    static const ui::TextStyle s = style(kPretendard, 600, 18, 1.3);
    return s;
}
const ui::TextStyle& AppTypography::notionBodyLarge() {
    static const ui::TextStyle s = style(kPretendard, 400, 16, 1.55, -0.1);
    return s;
}
const ui::TextStyle& AppTypography::notionBody() {
    static const ui::TextStyle s = style(kPretendard, 400, 14, 1.55, -0.1);
    return s;
}
const ui::TextStyle& AppTypography::notionBodySmall() {
    static const ui::TextStyle s = style(kPretendard, 400, 12, 1.45, -0.05);
    return s;
}
const ui::TextStyle& AppTypography::notionLabel() {
    // std::nullopt leaves the line height unset so that only the letter spacing is given.
    static const ui::TextStyle s = style(kPretendard, 500, 13, std::nullopt, -0.05);
    return s;
}
const ui::TextStyle& AppTypography::notionLabelStrong() {
    static const ui::TextStyle s = style(kPretendard, 600, 13, std::nullopt, -0.05);
    return s;
}
const ui::TextStyle& AppTypography::notionCaption() {
    static const ui::TextStyle s = style(kPretendard, 500, 11, 1.3);
    return s;
}
const ui::TextStyle& AppTypography::notionNumber() {
    static const ui::TextStyle s = style(kPretendard, 700, 24, std::nullopt, -0.5);
    return s;
}
const ui::TextStyle& AppTypography::notionNumberSmall() {
    static const ui::TextStyle s = style(kPretendard, 600, 16, std::nullopt, -0.3);
    return s;
}

const ui::TextStyle& AppTypography::displayLarge() {
    // No line height or letter spacing is passed for the Jua styles, so both stay unset.
    static const ui::TextStyle s = webStyle(QStringLiteral("Jua"), 700, 32);
    return s;
}
const ui::TextStyle& AppTypography::displayMedium() {
    static const ui::TextStyle s = webStyle(QStringLiteral("Jua"), 700, 24);
    return s;
}
const ui::TextStyle& AppTypography::headlineLarge() {
    static const ui::TextStyle s = webStyle(QStringLiteral("Jua"), 600, 22);
    return s;
}
const ui::TextStyle& AppTypography::headlineMedium() {
    static const ui::TextStyle s = webStyle(QStringLiteral("Jua"), 600, 18);
    return s;
}
const ui::TextStyle& AppTypography::titleLarge() {
    static const ui::TextStyle s = webStyle(QStringLiteral("Jua"), 500, 16);
    return s;
}
const ui::TextStyle& AppTypography::bodyLarge() {
    // Among the web styles, only the Gowun Dodum body styles set a line height.
    static const ui::TextStyle s = webStyle(QStringLiteral("Gowun Dodum"), 400, 16, 1.5);
    return s;
}
const ui::TextStyle& AppTypography::bodyMedium() {
    static const ui::TextStyle s = webStyle(QStringLiteral("Gowun Dodum"), 400, 14, 1.5);
    return s;
}
const ui::TextStyle& AppTypography::bodySmall() {
    static const ui::TextStyle s = webStyle(QStringLiteral("Gowun Dodum"), 400, 12, 1.4);
    return s;
}
const ui::TextStyle& AppTypography::labelLarge() {
    static const ui::TextStyle s = webStyle(QStringLiteral("Jua"), 500, 14);
    return s;
}
const ui::TextStyle& AppTypography::labelMedium() {
    static const ui::TextStyle s = webStyle(QStringLiteral("Jua"), 500, 12);
    return s;
}
const ui::TextStyle& AppTypography::handwriting() {
    static const ui::TextStyle s = webStyle(QStringLiteral("Gaegu"), 400, 16);
    return s;
}

// Each entry is a pointer to a static member function. Calling it builds that style if it has not
// been built yet, and for a web style starts the font request without waiting for it.
void AppTypography::warmUp() {
    for (auto make : {&displayLarge, &displayMedium,    &headlineLarge, &headlineMedium,    &titleLarge,
                      &bodyLarge,    &bodyMedium,       &bodySmall,     &labelLarge,        &labelMedium,
                      &handwriting,  &notionDisplay,    &notionTitle,   &notionSubtitle,    &notionBodyLarge,
                      &notionBody,   &notionBodySmall,  &notionLabel,   &notionLabelStrong, &notionCaption,
                      &notionNumber, &notionNumberSmall}) {
        make();
    }
}

}  // namespace quillory
