#pragma once

#include "app/shared/widgets/glyph_label.h"

class QAbstractButton;

namespace quillory {

// Gives the button a glyph of the icon font as its icon, in a colour of the colour set that is picked
// again whenever the button's style changes, so it follows the theme.
void setThemedGlyph(QAbstractButton* button, char16_t glyph, GlyphLabel::ColorPick color, int pixelSize = 16);

}  // namespace quillory
