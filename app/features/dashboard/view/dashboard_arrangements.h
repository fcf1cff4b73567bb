#pragma once

class QWidget;

namespace quillory {

// Two equal columns of two equal cards: the mini calendar over the meals, the timetable for the mode
// over the to-dos.
QWidget* buildDesktopDashboard(bool isSpecialist, QWidget* parent);

// One scrolling column: the summary strip for the mode, the mini calendar (320 high), the timetable
// (260 high), then the compact meals and to-dos at their own height.
QWidget* buildMobileDashboard(bool isSpecialist, QWidget* parent);

}  // namespace quillory
