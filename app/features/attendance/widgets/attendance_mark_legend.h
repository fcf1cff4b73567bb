#pragma once

#include <QWidget>

namespace quillory {

// The sixteen marks under the month grid: four groups, each its heading and, per mark, the symbol in the
// mark's colour and the kind word; the groups wrap onto more lines when the page is narrow.
class AttendanceMarkLegend : public QWidget {
    Q_OBJECT
public:
    explicit AttendanceMarkLegend(QWidget* parent = nullptr);
};

}  // namespace quillory
