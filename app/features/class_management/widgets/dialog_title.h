#pragma once

#include "app/shared/widgets/glyph_label.h"

class QHBoxLayout;
class QLabel;

namespace quillory {

// Adds a set-up dialog's title to `line`: `icon` in `color` before `title` in the subtitle style, shown as
// written. Returns the title's label, for a title that changes.
QLabel* addDialogTitle(QHBoxLayout* line, char16_t icon, GlyphLabel::ColorPick color, const QString& title,
                       QWidget* parent);

}  // namespace quillory
