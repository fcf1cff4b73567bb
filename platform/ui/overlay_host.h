#pragma once

class QWidget;

namespace quillory::ui {

// Where floating layers over `widget` (dialogs, the message bar) are placed: the outermost widget around
// it that a theme was applied to, else its window. A theme applied below the window (the program's page
// inside the host's window) reaches them only there.
QWidget* overlayHost(const QWidget* widget);

}  // namespace quillory::ui
