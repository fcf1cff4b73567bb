#pragma once

#include <QString>

namespace quillory {

// A tooltip that shows `text` exactly as typed: Qt guesses whether a tooltip is rich text, so a name or
// note holding "<b>" would otherwise be drawn as markup. Empty stays empty (no tooltip).
QString plainToolTip(const QString& text);

}  // namespace quillory
