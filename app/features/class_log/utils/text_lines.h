#pragma once

#include <QFont>
#include <QStringList>

class QPaintDevice;

namespace quillory {

// What becomes of text that does not fit in the lines given to it.
enum class TextOverflow { cut, elide };

// `text` broken into lines at most `width` wide, measured in `font` on `device` (the screen when none), at
// most `maxLines` of them. The writer's line breaks stay line breaks; text beyond the last line is left
// out, or with `elide` that line ends in "…".
QStringList layOutTextLines(const QString& text, const QFont& font, const QPaintDevice* device, double width,
                            int maxLines, TextOverflow overflow);

}  // namespace quillory
