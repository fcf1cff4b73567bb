#pragma once

#include <QColor>
#include <QString>

namespace quillory::ui {

// The colour with its alpha replaced (0 transparent, 1 opaque).
inline QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

// The colour a share t of the way from `from` to `to`, alpha included (t 0 gives `from`, 1 gives `to`).
inline QColor mixColours(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](float a, float b) { return a + static_cast<float>(t) * (b - a); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

// The colour as a style sheet writes it, alpha included.
inline QString styleSheetColor(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

}  // namespace quillory::ui
