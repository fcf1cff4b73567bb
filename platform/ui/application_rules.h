#pragma once

class QApplication;

namespace quillory::ui {

// The kit's rules for every widget of the application, installed once: screen-reader names and Enter
// on buttons.
void installApplicationRules(QApplication& application);

}  // namespace quillory::ui
