#pragma once

#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/calendar/utils/day_labels.h"
#include "app/features/calendar/widgets/month_grid_view.h"

#include <QHash>

namespace quillory {

// What the calendar page's cells show, rebuilt from the providers on every refresh.
struct CalendarCellContent {
    CalendarTab tab = CalendarTab::schedule;
    QHash<QDate, QList<StatusLabel>> labels;   // schedule tab
    QHash<QDate, QList<RichEvent>> schedules;  // schedule tab
    QHash<QDate, QStringList> meals;           // meal tab: the lunch's lines
};

// The calendar page's day cell: on the schedule tab up to two labels, then own schedules as blocks and
// "+<n>" for those without room; on the meal tab the lunch's dishes, one line each.
class CalendarCellPainter : public MonthCellPainter {
public:
    void setContent(CalendarCellContent content) { content_ = std::move(content); }
    const CalendarCellContent& content() const { return content_; }

    void paintDay(QPainter& painter, const QRectF& rect, const MonthGridDay& day, bool selected, int scroll,
                  const QWidget* view) const override;
    int overflow(const MonthGridDay& day, const QRectF& rect, const QWidget* view) const override;
    QString describeDay(const MonthGridDay& day) const override;

private:
    // `backdrop`: the cell's own colour as seen over the page, which the text tones are made readable on.
    void paintSchedules(QPainter& painter, const QRectF& area, const QDate& day, bool selected,
                        const QColor& backdrop, const QWidget* view) const;
    void paintMeals(QPainter& painter, const QRectF& area, const QDate& day, bool selected, int scroll,
                    const QWidget* view) const;

    CalendarCellContent content_;
};

}  // namespace quillory
