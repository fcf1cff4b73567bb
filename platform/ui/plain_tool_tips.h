#pragma once

class QApplication;

namespace quillory::ui {

// Shows every widget's tooltip as typed, in the whole application (installed once, by
// installApplicationRules): Qt's own tooltip would lay out markup in it ("<b>" bold, "<img src=…>" loaded
// from disk), so a widget's tooltip may hold a name a teacher typed. A widget without a tooltip of its own
// keeps its own handling (a grid's per-cell tooltips, Qt's tooltips of its parts).
void installPlainToolTips(QApplication& application);

}  // namespace quillory::ui
