#pragma once

#include <QWidget>

#include <functional>

namespace quillory::ui {

// Runs `work` once, from the event loop right after `widget` has been painted for the first time: for work
// the first frame does not need. Nothing runs when the widget goes before it is painted.
void afterFirstPaint(QWidget* widget, std::function<void()> work);

}  // namespace quillory::ui
