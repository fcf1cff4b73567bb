#pragma once

#include <QDate>

class QLabel;
class QWidget;

namespace quillory {

// The notice under a class log header for a week past the built-in holiday table, where no day would
// show as a holiday: it says so instead of guessing. Hidden until shown for such a week.
QLabel* makeHolidayLimitNotice(QWidget* parent);
void showHolidayLimitNotice(QLabel* notice, const QDate& monday);

}  // namespace quillory
