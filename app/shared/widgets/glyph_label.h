#pragma once

#include "app/core/theme/app_colors_extension.h"

#include <QWidget>

namespace quillory {

// One glyph of the icon font in a colour of the current colour set, picked when it is drawn, so it
// follows a theme change.
class GlyphLabel : public QWidget {
    Q_OBJECT
public:
    // Which colour of the set: &AppColorsExtension::accent, say.
    using ColorPick = QColor AppColorsExtension::*;

    GlyphLabel(char16_t glyph, int pixelSize, ColorPick color, QWidget* parent = nullptr);

    char16_t glyph() const { return glyph_; }
    void setGlyph(char16_t glyph);
    void setColor(ColorPick color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    char16_t glyph_;
    int pixelSize_;
    ColorPick color_;
};

// The usual picks.
namespace glyph_colors {
inline constexpr GlyphLabel::ColorPick secondary = &AppColorsExtension::textSecondary;
inline constexpr GlyphLabel::ColorPick tertiary = &AppColorsExtension::textTertiary;
inline constexpr GlyphLabel::ColorPick accent = &AppColorsExtension::accent;
inline constexpr GlyphLabel::ColorPick error = &AppColorsExtension::error;
}  // namespace glyph_colors

}  // namespace quillory
