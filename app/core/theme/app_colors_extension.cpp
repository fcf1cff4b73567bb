/*
 * Builds the two fixed colour sets from hex tables and blends between sets. Each table is poured
 * into the struct through one list of member pointers. Every text tone is then adjusted against
 * the three fills, and the result is built once and kept. lerp walks the same list, and
 * AppColorsContext looks up the set that a widget's theme carries.
 */
#include "app/core/theme/app_colors_extension.h"

#include "platform/ui/contrast.h"

#include <array>

namespace quillory {
namespace {

using Field = QColor AppColorsExtension::*;

// This order is the order of both 26-value tables below; a field added or moved here must be added
// or moved in both tables at the same index.
constexpr std::array<Field, 26> kFields = {
    &AppColorsExtension::background,     &AppColorsExtension::surface,     &AppColorsExtension::surfaceAlt,
    &AppColorsExtension::border,         &AppColorsExtension::textPrimary, &AppColorsExtension::textSecondary,
    &AppColorsExtension::textTertiary,   &AppColorsExtension::pastelPink,  &AppColorsExtension::pastelPeach,
    &AppColorsExtension::pastelYellow,   &AppColorsExtension::pastelMint,  &AppColorsExtension::pastelBlue,
    &AppColorsExtension::pastelLavender, &AppColorsExtension::accent,      &AppColorsExtension::success,
    &AppColorsExtension::warning,        &AppColorsExtension::error,       &AppColorsExtension::info,
    &AppColorsExtension::successBg,      &AppColorsExtension::successFg,   &AppColorsExtension::warningBg,
    &AppColorsExtension::warningFg,      &AppColorsExtension::errorBg,     &AppColorsExtension::errorFg,
    &AppColorsExtension::infoBg,         &AppColorsExtension::infoFg,
};

// Value i goes to field i of kFields.
AppColorsExtension fromValues(const std::array<QRgb, 26>& values) {
    AppColorsExtension colors;
    for (std::size_t i = 0; i < kFields.size(); ++i)
        colors.*kFields[i] = QColor::fromRgba(values[i]);
    return colors;
}

// The set with every text tone made readable where text is drawn, keeping its hue.
AppColorsExtension withReadableText(AppColorsExtension colors) {
    // Each tone is passed through readableOn against the page, card and alternate fills in turn,
    // the output of one pass being the input of the next.
    for (Field tone : kTextTones) {
        for (Field fill :
             {&AppColorsExtension::background, &AppColorsExtension::surface, &AppColorsExtension::surfaceAlt})
            colors.*tone = ui::readableOn(colors.*tone, colors.*fill);
    }
    return colors;
}

// Rounds to the nearest integer channel; for example mix(0, 255, 0.5) is qRound(127.5) = 128.
int mix(int from, int to, double t) {
    return qRound(from + (to - from) * t);
}

}  // namespace

const AppColorsExtension& AppColorsExtension::dark() {
    // This is a function-local static. It is built on the first call, only once even when several
    // threads call at once, and the returned reference stays valid for the process.
    static const AppColorsExtension colors = withReadableText(fromValues({
        0xFF202124, 0xFF2A2B2E, 0xFF34353A, 0xFF3F4044, 0xFFF5F5F7, 0xFFB8B8CE, 0xFF6A6C86,
        0xFFFFB5C5, 0xFFFFD4B5, 0xFFFFEBB5, 0xFFB5EBCD, 0xFFB5D8EB, 0xFFD5B5EB, 0xFF34D399,
        0xFFB5EBCD, 0xFFFFEBB5, 0xFFFF9EB5, 0xFFB5D8EB, 0xFF1E3A2F, 0xFF6EE7B7, 0xFF3F2F0F,
        0xFFFCD34D, 0xFF3F1A1F, 0xFFFCA5A5, 0xFF1E2F3F, 0xFF93C5FD,
    }));
    return colors;
}

const AppColorsExtension& AppColorsExtension::light() {
    static const AppColorsExtension colors = withReadableText(fromValues({
        0xFFFAFAF7, 0xFFFFFFFF, 0xFFF3F1EC, 0xFFE5E2DB, 0xFF1F2937, 0xFF6B7280, 0xFF9CA3AF,
        0xFFF2A0B4, 0xFFF2BFA0, 0xFFF2D6A0, 0xFFA0D6B8, 0xFFA0C3D6, 0xFFC0A0D6, 0xFF059669,
        0xFF16A34A, 0xFFCA8A04, 0xFFDC2626, 0xFF2563EB, 0xFFD1FAE5, 0xFF047857, 0xFFFEF3C7,
        0xFF92400E, 0xFFFEE2E2, 0xFFB91C1C, 0xFFDBEAFE, 0xFF1D4ED8,
    }));
    return colors;
}

AppColorsExtension AppColorsExtension::lerp(const ui::ThemeExtension& other, double t) const {
    const auto* target = dynamic_cast<const AppColorsExtension*>(&other);
    // An extension of another kind cannot be blended field by field, so this set is returned as it
    // is.
    if (!target)
        return *this;
    AppColorsExtension result;
    for (Field field : kFields) {
        const QColor& a = this->*field;
        const QColor& b = target->*field;
        // Alpha is blended like the colour channels, so a translucent colour fades towards the
        // other's opacity too.
        result.*field = QColor(mix(a.red(), b.red(), t), mix(a.green(), b.green(), t),
                               mix(a.blue(), b.blue(), t), mix(a.alpha(), b.alpha(), t));
    }
    return result;
}

const AppColorsExtension& AppColorsContext::colors(const QWidget* context) {
    const auto* colors = ui::themeOf(context).extension<AppColorsExtension>();
    return colors ? *colors : AppColorsExtension::dark();
}

}  // namespace quillory
