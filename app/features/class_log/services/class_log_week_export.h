#pragma once

#include <QCoroTask>
#include <QDateTime>

class QWidget;

namespace quillory {

// Exports the class log of the week of `monday` as a PDF through the save dialog and tells the teacher
// how it went in the message bar over `context`. Nothing is written when loading or building fails.
QCoro::Task<> exportClassLogWeek(QWidget* context, QDateTime monday);

}  // namespace quillory
