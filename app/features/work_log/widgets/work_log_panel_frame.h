#pragma once

class QWidget;
class QFrame;

namespace quillory {

// The rounded panel of the work-log page: the surface colour with a 1-pixel border.
void paintPanelFrame(QWidget* panel);
// A 1-pixel line in the border colour.
QFrame* panelDivider(QWidget* parent);

}  // namespace quillory
