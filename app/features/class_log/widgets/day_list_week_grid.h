#pragma once

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_log/utils/day_status.h"
#include "app/features/class_log/widgets/painted_week_grid.h"

#include <QDate>
#include <QList>

namespace quillory {

// A painted week drawn from a list of days, each with its date, status, closed label and cells (each cell
// describing itself): what is left to a grid is how a cell looks and what a tap on it means.
template <typename Day>
class DayListWeekGrid : public PaintedWeekGrid {
public:
    using PaintedWeekGrid::PaintedWeekGrid;

    void setWeek(QList<Day> days, int rowCount, const QDate& today) {
        days_ = std::move(days);
        weekChanged(rowCount, today);
    }
    const QList<Day>& days() const { return days_; }

protected:
    int dayCount() const override { return static_cast<int>(days_.size()); }
    QDate dayDate(int column) const override { return days_.at(column).date; }
    bool isDayClosed(int column) const override { return days_.at(column).isClosed(); }
    QString closedLabel(int column) const override { return days_.at(column).closedLabel; }
    QColor closedColor(int column) const override {
        const AppColorsExtension& colors = AppColorsContext::colors(this);
        return days_.at(column).status == DayStatus::holiday ? colors.pastelPink : colors.textTertiary;
    }
    int dayCellCount(int column) const override { return static_cast<int>(days_.at(column).cells.size()); }
    QString cellDescription(int row, int column) const override {
        return days_.at(column).cells.at(row).description();
    }

    QList<Day> days_;
};

}  // namespace quillory
