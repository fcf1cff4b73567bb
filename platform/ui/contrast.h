#pragma once

#include <QColor>

namespace quillory::ui {

struct Theme;

// The least contrast text needs against what it is drawn on, and large text, symbols and box outlines.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;

// `top` laid over the opaque `bottom` by its alpha: the opaque colour the eye sees.
QColor composite(const QColor& top, const QColor& bottom);

// Relative luminance of an opaque colour, 0 for black to 1 for white (alpha is ignored).
double relativeLuminance(const QColor& color);
// How far apart two opaque colours are, from 1 (the same) to 21 (black and white).
double contrastRatio(const QColor& a, const QColor& b);

// `tone` itself when it reaches `minimum` against the opaque `backdrop`; otherwise the same hue made just
// dark enough on a light backdrop, or just light enough on a dark one (the nearest it gets when even black
// or white would not reach it).
QColor readableOn(const QColor& tone, const QColor& backdrop, double minimum = kTextContrast);

// Text in `tone` on a fill of the same colour at `opacity`: readable whether the fill lies on the page or
// on a card of the theme.
QColor readableOnTint(const QColor& tone, double opacity, const Theme& theme);

}  // namespace quillory::ui
