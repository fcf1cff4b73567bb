#pragma once

class QApplication;

namespace quillory::ui {

// Names every control of the application for screen readers (installed once, by installApplicationRules),
// unless a screen named it:
// an icon-only button by its tooltip, a field by the label that is its buddy or else by its hint text.
void installAccessibleNames(QApplication& application);

}  // namespace quillory::ui
