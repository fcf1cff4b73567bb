/*
 * Lays out and paints a week grid: a pinned row of day headers above a vertically scrolling body,
 * with a period-number column on the left and equal-width day columns. A subclass reports its days
 * and cells through the pure virtuals, then calls weekChanged, which stores the row count, day
 * count and Monday, recomputes the scroll range and repaints. cellArea is the one source of cell
 * geometry for painting, focus rectangles and presses. The widget is its own cell model through
 * setCells(this), so keyboard and accessibility queries run through rowHeader, columnHeader,
 * cellText, cellRect and pressCell. A requested reveal of the last row waits in pendingReveal_
 * until enough rows are shown.
 */
#include "app/features/class_log/widgets/painted_week_grid.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_log/utils/grid_rows.h"
#include "app/features/class_log/widgets/week_grid_painting.h"
#include "platform/intl/korean_date_format.h"

#include <QEasingCurve>
#include <QPaintEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>

#include <cmath>

namespace quillory {

namespace {

// Pixel sizes: the period column, the gap before each day column, the pinned header, and the space
// between the header and the body.
constexpr double kPeriodColumn = 36;
constexpr double kGap = 4;
constexpr double kHeaderHeight = 50;
constexpr double kHeaderGap = 8;

}  // namespace

PaintedWeekGrid::PaintedWeekGrid(QWidget* parent) : ui::PaintedGrid(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    // The grid answers its own cell queries, so focus and activation use the same geometry as
    // painting.
    setCells(this);
    // Scrolling only moves what is painted, so every change of the scroll value must repaint the
    // viewport.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

void PaintedWeekGrid::weekChanged(int rowCount, const QDate& today) {
    // With no days the Monday is a null date, which still compares as a change against a real
    // Monday.
    const QDate monday = dayCount() > 0 ? dayDate(0) : QDate();
    const bool shapeChanged = rowCount != rows_ || dayCount() != shownDays_ || monday != shownMonday_;
    // A reveal awaited for the former week's rows is dropped, so it cannot scroll the new week.
    if (monday != shownMonday_)
        pendingReveal_.reset();
    rows_ = rowCount;
    shownDays_ = dayCount();
    shownMonday_ = monday;
    today_ = today;
    // The range is set before anything repaints, so a scroll value beyond a smaller new maximum is
    // clamped first.
    updateScrollRange();
    if (shapeChanged)
        cellsChanged();
    else
        viewport()->update();
    // The awaited reveal fires on the first call that brings enough rows: waiting for 7, it fires
    // once rows_ reaches 7 or more.
    if (pendingReveal_ && rows_ >= *pendingReveal_) {
        pendingReveal_.reset();
        revealLastRow();
    }
}

double PaintedWeekGrid::columnWidth() const {
    // At least one column avoids dividing by zero with no days. Example: a 600 px viewport with 5
    // days gives (600 - 36 - 20) / 5 = 108.8 px, and a too-narrow viewport clamps to 0.
    const int count = std::max(1, dayCount());
    return std::max(0.0, (viewport()->width() - kPeriodColumn - kGap * count) / count);
}

double PaintedWeekGrid::columnLeft(int column) const {
    // Continuing that example, column 2 starts at 36 + 4 + 2 * 112.8 = 265.6 px.
    return kPeriodColumn + kGap + column * (columnWidth() + kGap);
}

double PaintedWeekGrid::bodyTop() const {
    return kHeaderHeight + kHeaderGap;
}

void PaintedWeekGrid::updateScrollRange() {
    // layoutRows decides the row height and whether the body is taller than the space under the
    // header; the scroll maximum is the overflow, or 0 when the rows fit.
    const int available = viewport()->height() - static_cast<int>(bodyTop());
    const RowsViewport layout = layoutRows(rows_, available);
    verticalScrollBar()->setRange(0, layout.scrolls ? layout.bodyHeight - available : 0);
    // A viewport no taller than the header still gets a page step of 1.
    verticalScrollBar()->setPageStep(std::max(1, available));
}

QRectF PaintedWeekGrid::cellArea(int row, int column) const {
    const RowsViewport layout = layoutRows(rows_, viewport()->height() - static_cast<int>(bodyTop()));
    // Rows end on whole pixels, so that the cells of a block meet without a lighter seam of two
    // half-covered pixel rows.
    const double origin = bodyTop() - verticalScrollBar()->value();
    // Example: a row height of 45.5 and an origin of 58 put row 1 at round(103.5) = 104 to
    // round(149) = 149, so the next row starts exactly where this one ends.
    const double top = std::round(origin + row * layout.rowHeight);
    const double bottom = std::round(origin + (row + 1) * layout.rowHeight);
    return {columnLeft(column), top, columnWidth(), bottom - top};
}

void PaintedWeekGrid::revealLastRowOnceShown(int rowCount) {
    // Enough rows already shown means the reveal runs now; otherwise weekChanged runs it once the
    // count arrives.
    if (rows_ >= rowCount) {
        revealLastRow();
        return;
    }
    pendingReveal_ = rowCount;
}

void PaintedWeekGrid::revealLastRow() {
    QScrollBar* bar = verticalScrollBar();
    // Nothing to animate when the body fits or already sits at the bottom.
    if (bar->maximum() == 0 || bar->value() == bar->maximum())
        return;
    // The animation is parented to the scroll bar and deletes itself when it stops.
    auto* animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(200);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setEndValue(bar->maximum());
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PaintedWeekGrid::resizeEvent(QResizeEvent* event) {
    ui::PaintedGrid::resizeEvent(event);
    // A new height changes how much room the rows have, and with it whether and how far they
    // scroll.
    updateScrollRange();
}

void PaintedWeekGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    const QRectF exposed = event->rect();
    const double scroll = verticalScrollBar()->value();
    const RowsViewport layout = layoutRows(rows_, viewport()->height() - static_cast<int>(bodyTop()));

    // The body scrolls under the pinned header.
    painter.save();
    // The clip keeps rows scrolled upward out of the header band.
    painter.setClipRect(QRectF(0, bodyTop(), viewport()->width(), viewport()->height() - bodyTop()));
    QFont periodFont = font();
    periodFont.setPixelSize(14);
    periodFont.setWeight(QFont::DemiBold);
    for (int row = 0; row < rows_; ++row) {
        // Period numbers use the unrounded row height, so they can sit up to half a pixel from the
        // rounded cell edges.
        const QRectF number(0, bodyTop() + row * layout.rowHeight - scroll, kPeriodColumn, layout.rowHeight);
        if (!number.intersects(exposed))
            continue;
        painter.setFont(periodFont);
        painter.setPen(colors.textSecondary);
        painter.drawText(number, Qt::AlignCenter, QString::number(row + 1));
    }
    for (int column = 0; column < dayCount(); ++column) {
        if (isDayClosed(column)) {
            // A closed day covers the whole body height as one block and has no cells to focus or
            // press.
            const QRectF block(columnLeft(column), bodyTop() - scroll, columnWidth(), layout.bodyHeight);
            if (block.intersects(exposed))
                paintStatusBlock(painter, block, closedLabel(column), closedColor(column), this);
            continue;
        }
        // Each day has its own cell count, which can be smaller than rows_.
        for (int row = 0; row < dayCellCount(column); ++row) {
            const QRectF area = cellArea(row, column);
            if (area.intersects(exposed))
                paintDayCell(painter, area, row, column);
        }
    }
    painter.restore();

    // The header band is filled after the body is painted, so nothing scrolled underneath shows
    // through it.
    painter.fillRect(QRectF(0, 0, viewport()->width(), bodyTop()), colors.background);
    for (int column = 0; column < dayCount(); ++column) {
        const QRectF header(columnLeft(column), 0, columnWidth(), kHeaderHeight);
        paintDayHeader(painter, header, dayDate(column), dayDate(column) == today_, this);
    }
    // The focus rectangle is drawn last, above both body and header.
    paintFocusRect(painter);
}

QString PaintedWeekGrid::rowHeader(int row) const {
    return QStringLiteral("%1교시").arg(row + 1);
}

QString PaintedWeekGrid::columnHeader(int column) const {
    return column < dayCount() ? intl::formatDate(dayDate(column), QStringLiteral("M월 d일 (E)")) : QString();
}

QString PaintedWeekGrid::cellText(ui::GridCell cell) const {
    // An out-of-range column reads as empty; every row of a closed day reads as its label.
    if (cell.column < 0 || cell.column >= dayCount())
        return {};
    if (isDayClosed(cell.column))
        return closedLabel(cell.column);
    return cell.row >= 0 && cell.row < dayCellCount(cell.column) ? cellDescription(cell.row, cell.column)
                                                                 : QString();
}

QRect PaintedWeekGrid::cellRect(ui::GridCell cell) const {
    return cellArea(cell.row, cell.column).toAlignedRect();
}

void PaintedWeekGrid::pressCell(ui::GridCell cell) {
    // Presses on closed days or on rows past a day's cells are ignored, so tapDayCell only ever
    // gets existing cells.
    if (cell.column < 0 || cell.column >= dayCount() || isDayClosed(cell.column))
        return;
    if (cell.row < 0 || cell.row >= dayCellCount(cell.column))
        return;
    tapDayCell(cell.row, cell.column);
}

}  // namespace quillory
