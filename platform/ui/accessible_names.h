#pragma once

class QApplication;

namespace quillory::ui {

// Names every control for screen readers, once for the whole application, unless a screen named it:
// an icon-only button by its tooltip, a field by the label that is its buddy or else by its hint text.
void installAccessibleNames(QApplication& application);

}  // namespace quillory::ui
