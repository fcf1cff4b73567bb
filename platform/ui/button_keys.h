#pragma once

class QApplication;

namespace quillory::ui {

// Return and the keypad's Enter press the focused button as Space does, in the whole application (installed
// once, by installApplicationRules): push and tool buttons, menu entries, chips and segments alike. Check
// boxes and radio buttons keep to Space, so Enter in a form never flips a choice.
void installButtonKeys(QApplication& application);

}  // namespace quillory::ui
