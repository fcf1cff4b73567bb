#pragma once

#include "app/features/class_log/utils/specialist_week_grid_cells.h"
#include "app/features/class_log/utils/week_grid_cells.h"

#include <QColor>
#include <QDate>
#include <QRectF>

class QPainter;
class QWidget;

namespace quillory {

// Drawing steps shared by the week grids. Each draws only what its arguments describe.

// A weekday's header: the letter over "M/d", marked in the accent colour for today.
void paintDayHeader(QPainter& painter, const QRectF& rect, const QDate& date, bool today,
                    const QWidget* view);

// A closed day (holiday, vacation): one block with its label.
void paintStatusBlock(QPainter& painter, const QRectF& rect, const QString& label, const QColor& color,
                      const QWidget* view);

// One cell of the homeroom grid as its descriptor says; `narrow` for a window under 400 px.
void paintWeekCell(QPainter& painter, const QRectF& rect, const WeekGridCell& cell, bool narrow,
                   const QWidget* view);

// One cell of the specialist teacher's grid, its texts fitted to the cell's height.
void paintSpecialistWeekCell(QPainter& painter, const QRectF& rect, const SpecialistWeekCell& cell,
                             const QWidget* view);

}  // namespace quillory
