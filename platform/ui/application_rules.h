#pragma once

class QApplication;

namespace quillory::ui {

// The kit's rules for every widget of the application, installed once: screen-reader names, Enter on
// buttons, tooltips shown as typed and the themed style of Qt's own controls.
void installApplicationRules(QApplication& application);

}  // namespace quillory::ui
