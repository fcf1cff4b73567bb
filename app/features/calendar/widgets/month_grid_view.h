#pragma once

#include "app/features/calendar/utils/month_grid_model.h"
#include "platform/ui/painted_grid.h"

#include <QHash>

class QLabel;

namespace quillory {

namespace ui {
class IconButton;
}

// What a day cell shows, drawn by the page that places the grid (the calendar page, the dashboard's mini
// calendar). A cell painter paints; it keeps no state of the grid.
class MonthCellPainter {
public:
    virtual ~MonthCellPainter() = default;
    // Paints one day (a neighbour's day too) inside `rect`, its content moved up by `scroll` pixels.
    virtual void paintDay(QPainter& painter, const QRectF& rect, const MonthGridDay& day, bool selected,
                          int scroll, const QWidget* view) const = 0;
    // How many pixels the day's content is taller than `rect`; the wheel scrolls a cell only that far.
    virtual int overflow(const MonthGridDay& day, const QRectF& rect, const QWidget* view) const = 0;
    // The day's content as text, for screen readers.
    virtual QString describeDay(const MonthGridDay& day) const = 0;
};

// One painted month: a header with the month's title between chevrons, the weekday row, and the weeks.
// It holds no choice of its own: the page gives it the month and the selected day (and the keyboard's
// place follows that day), and hears of taps, keyboard moves and paging through signals. Only days of
// the shown month inside the range react. A sideways wheel or drag pages like the chevrons.
class MonthGridView : public ui::PaintedGrid, private ui::GridCells {
    Q_OBJECT
public:
    explicit MonthGridView(QWidget* parent = nullptr);

    // The weekday row's height and its rule's opacity (32 and full by default).
    void setWeekdayRow(int height, double ruleOpacity);
    QWidget* weekdayRow() const;
    // The month and today; a new month forgets the cells' scroll offsets.
    void setModel(const MonthGridModel& model);
    const MonthGridModel& model() const { return model_; }
    // The selected day as the providers hold it; moves the keyboard's place there without echo.
    void setSelectedDate(const QDate& day);
    QDate selectedDate() const { return selected_; }
    // Not owned; it must outlive the view or be replaced first.
    void setCellPainter(const MonthCellPainter* painter);
    // To be called when what the painter shows changed: repaints, nothing is rebuilt.
    void contentChanged();

    // Where a day is drawn, in viewport coordinates (empty when it is not shown).
    QRectF dayRect(const QDate& day) const;
    int scrollOf(const QDate& day) const { return scrolls_.value(day); }
    ui::IconButton* previousButton() const { return previous_; }
    ui::IconButton* nextButton() const { return next_; }
    QString titleText() const;

signals:
    // A tappable day was tapped (click, Enter, Space or a screen reader's press).
    void dayTapped(const QDate& day);
    // The keyboard moved to a tappable day.
    void daySelected(const QDate& day);
    // The chevrons, a sideways wheel or drag asked for another month (its first day).
    void monthChangeRequested(const QDate& month);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int rowCount() const override { return model_.rowCount(); }
    int columnCount() const override { return MonthGridModel::kColumns; }
    QString rowHeader(int) const override { return {}; }
    QString columnHeader(int column) const override;
    QString cellName(ui::GridCell cell) const override;
    QString cellText(ui::GridCell cell) const override;
    QRect cellRect(ui::GridCell cell) const override;
    void pressCell(ui::GridCell cell) override;

    QRectF body() const;
    void page(int step);
    void onCurrentCellChanged(int row, int column);
    void showMonth();

    MonthGridModel model_;
    QDate selected_;
    const MonthCellPainter* painter_ = nullptr;
    QHash<QDate, int> scrolls_;  // per day of the shown month, for cells whose content overflows
    bool following_ = false;     // moving the keyboard's place to the selected day
    int wheelPaging_ = 0;        // sideways wheel travel not yet turned into a page
    std::optional<QPoint> pressedAt_;
    class WeekdayRow;

    QWidget* header_;
    WeekdayRow* weekdayRow_;
    ui::IconButton* previous_;
    ui::IconButton* next_;
    QLabel* title_;
};

}  // namespace quillory
