#pragma once

class QApplication;

namespace quillory::ui {

// Draws the hint of every empty text field in the theme's faint text tone, which reads at 4.5:1 on the
// field (installed once, by installApplicationRules). Under a style sheet Qt draws hints in the text colour
// at half strength, which reads at about 3:1, and puts that back whenever the widget is styled again.
void installReadableHints(QApplication& application);

}  // namespace quillory::ui
