#pragma once

#include <QPoint>
#include <QSize>

namespace quillory::host {

struct WindowPlacement {
    QPoint origin;
    QSize size;
};

// Logical units to physical pixels at a monitor's DPI: each product × DPI / 96, cut towards zero.
WindowPlacement scaledPlacement(QPoint origin, QSize size, double dpi);

}  // namespace quillory::host
