#pragma once

#include "app/features/dashboard/utils/week_timetable.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/grid_cells.h"
#include "platform/ui/painted_grid.h"

namespace quillory {

// One cell as drawn: its content and whether it continues the run above or below.
struct TimetableWeekCell {
    WeekCell content;
    bool sameAsAbove = false;
    bool sameAsBelow = false;
};

// A whole-day block in place of a day's periods (a holiday, a vacation).
struct TimetableWeekBlock {
    GlyphLabel::ColorPick color = nullptr;
    QString text;
};

struct TimetableWeekColumn {
    std::optional<TimetableWeekBlock> block;
    QList<TimetableWeekCell> cells;  // one per period
};

struct TimetableWeekContent {
    int periods = 0;
    int todayColumn = 0;                 // 1..5, 0 for none
    QList<TimetableWeekColumn> columns;  // Monday to Friday
};

// The dashboard's painted week: day labels over five columns of periods, runs of equal cells drawn as
// one block with their label on the first cell. Any tap on it is reported once.
class TimetableWeekView : public ui::PaintedGrid, private ui::GridCells {
    Q_OBJECT
public:
    explicit TimetableWeekView(QWidget* parent = nullptr);

    void setContent(TimetableWeekContent content);
    const TimetableWeekContent& content() const { return content_; }

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rowCount() const override { return content_.periods; }
    int columnCount() const override { return 5; }
    QString rowHeader(int row) const override;
    QString columnHeader(int column) const override;
    QString cellText(ui::GridCell cell) const override;
    QRect cellRect(ui::GridCell cell) const override;
    void pressCell(ui::GridCell cell) override;

    QRectF columnRect(int column) const;
    void paintHeader(QPainter& painter) const;
    void paintBlock(QPainter& painter, const QRectF& area, const TimetableWeekBlock& block) const;
    void paintCell(QPainter& painter, const QRectF& rect, const TimetableWeekCell& cell, bool today) const;

    TimetableWeekContent content_;
};

}  // namespace quillory
