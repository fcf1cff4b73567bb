#pragma once

#include "app/core/theme/app_colors_extension.h"

#include <QLabel>

namespace quillory {

// A fully rounded caption in one colour of the colour set on the same colour at 18 %, picked when it is
// drawn: the detail's category and dates, the header's open count.
class WorkLogPill : public QLabel {
    Q_OBJECT
public:
    using ColorPick = QColor AppColorsExtension::*;

    WorkLogPill(const QString& text, ColorPick color, QWidget* parent = nullptr, int weight = 600);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorPick color_;
};

}  // namespace quillory
