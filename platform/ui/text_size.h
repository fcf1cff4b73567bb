#pragma once

namespace quillory::ui {

// The smallest text the theme's scale makes: below it, captions at the smallest window are unreadable.
inline constexpr double kMinimumScaledTextPixelSize = 11;

// A text size at a scale, in whole pixels. The scale never takes it below kMinimumScaledTextPixelSize;
// a size drawn smaller than that on purpose keeps its own size.
int scaledTextPixelSize(double pixelSize, double scale);

}  // namespace quillory::ui
