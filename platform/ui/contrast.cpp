#include "platform/ui/contrast.h"

#include "platform/ui/color_math.h"
#include "platform/ui/theme.h"

#include <algorithm>
#include <cmath>

namespace quillory::ui {
namespace {

constexpr int kSearchSteps = 20;
// Aimed this far past the minimum, so that drawing the tone, and the fill under it, in eight bits a channel
// never tips it below.
constexpr double kRoundingMargin = 0.08;

double linear(float channel) {
    return channel <= 0.04045F ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

bool isLight(const QColor& backdrop) {
    // Where black and white text reach the same contrast.
    return relativeLuminance(backdrop) > 0.179;
}

}  // namespace

QColor composite(const QColor& top, const QColor& bottom) {
    QColor seen = mixColours(bottom, top, top.alphaF());
    seen.setAlphaF(1.0F);
    return seen;
}

double relativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& tone, const QColor& backdrop, double minimum) {
    if (contrastRatio(tone, backdrop) >= minimum)
        return tone;
    const QColor hsl = tone.toHsl();
    const float hue = hsl.hslHueF();
    const float saturation = hsl.hslSaturationF();
    const bool darken = isLight(backdrop);
    // The lightness that reaches the minimum with the least change lies between the tone's own and the end
    // (black or white) the backdrop asks for.
    float enough = darken ? 0.0F : 1.0F;
    float tooWeak = hsl.lightnessF();
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (enough + tooWeak) / 2;
        const QColor candidate = QColor::fromHslF(hue, saturation, middle, tone.alphaF());
        (contrastRatio(candidate, backdrop) >= minimum + kRoundingMargin ? enough : tooWeak) = middle;
    }
    // In eight bits a channel, as it is drawn, so that a tone compares equal to the pixels it paints.
    return QColor::fromRgba(QColor::fromHslF(hue, saturation, enough, tone.alphaF()).rgba());
}

QColor readableOnTint(const QColor& tone, double opacity, const Theme& theme) {
    QColor text = tone;
    for (const QColor& under : {theme.colors.background, theme.colors.surface})
        text = readableOn(text, composite(withAlpha(tone, opacity), under));
    return text;
}

}  // namespace quillory::ui
