#pragma once

#include "app/data/models/attendance_mark.h"

#include <QWidget>

namespace quillory {

// A mark's symbol in the legend: in the strong label style (the symbol fonts behind its family for the
// glyphs it lacks), in the mark's colour made as readable on the page as the theme allows.
class AttendanceLegendSymbol : public QWidget {
    Q_OBJECT
public:
    AttendanceLegendSymbol(AttendanceMark mark, QWidget* parent = nullptr);

    AttendanceMark mark() const { return mark_; }
    QFont symbolFont() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    AttendanceMark mark_;
};

}  // namespace quillory
