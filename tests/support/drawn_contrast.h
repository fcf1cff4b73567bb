#pragma once

#include "platform/ui/contrast.h"

#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace quillory::test {

// The bounding box of the pixels of `color`, each channel within `tolerance` (a fill, found where it is
// drawn); empty when none.
inline QRect areaOf(const QImage& image, const QColor& color, int tolerance = 2) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) <= tolerance &&
                std::abs(pixel.green() - color.green()) <= tolerance &&
                std::abs(pixel.blue() - color.blue()) <= tolerance)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// The colour most pixels of `image` have: a badge's fill, under its text.
inline QColor mostCommonColour(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return most == counts.cend() ? QColor() : QColor::fromRgba(most.key());
}

// How far the strongest ink inside `area` stands out from `fill`: text or a symbol drawn there reaches at
// least this contrast in its fully covered pixels.
inline double strongestContrast(const QImage& image, const QRect& area, const QColor& fill) {
    double strongest = 1;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, ui::contrastRatio(image.pixelColor(x, y), fill));
    }
    return strongest;
}

}  // namespace quillory::test
