/*
 * Paints a five-day timetable grid in a PaintedGrid viewport and acts as its own GridCells source,
 * so the grid base gets row and column headers, cell text, cell rectangles and presses from this
 * class. setContent replaces the whole week, tells the grid base the cells changed and repaints. A
 * 22px lead holds the period numbers on the left and the day names on top; the rest of the width
 * is split into five equal columns and the height into one row per period. Each day is painted
 * either as one whole-day block or as period cells, where equal neighbours share flat edges and
 * read as one block.
 */
#include "app/features/dashboard/widgets/timetable_week_view.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/subject_colors.h"
#include "app/features/class_log/utils/text_lines.h"
#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
#include "platform/ui/theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quillory {

namespace {

constexpr double kLead = 22;  // the period column and the header row
constexpr double kRadius = 6;
constexpr int kEventLines = 2;
const QStringList kDays{QStringLiteral("월"), QStringLiteral("화"), QStringLiteral("수"),
                        QStringLiteral("목"), QStringLiteral("금")};

// A rectangle with only some corners rounded, so runs of cells join into one block.
QPainterPath blockPath(const QRectF& rect, bool squareTop, bool squareBottom) {
    // The outline runs clockwise. Each corner is a quadTo whose control point is the corner
    // itself, so a radius of 0 collapses it into a square corner; a cell continuing the run above
    // gets a flat top that meets the flat bottom of the cell above it.
    QPainterPath path;
    const double top = squareTop ? 0 : kRadius;
    const double bottom = squareBottom ? 0 : kRadius;
    path.moveTo(rect.left() + top, rect.top());
    path.lineTo(rect.right() - top, rect.top());
    path.quadTo(rect.topRight(), QPointF(rect.right(), rect.top() + top));
    path.lineTo(rect.right(), rect.bottom() - bottom);
    path.quadTo(rect.bottomRight(), QPointF(rect.right() - bottom, rect.bottom()));
    path.lineTo(rect.left() + bottom, rect.bottom());
    path.quadTo(rect.bottomLeft(), QPointF(rect.left(), rect.bottom() - bottom));
    path.lineTo(rect.left(), rect.top() + top);
    path.quadTo(rect.topLeft(), QPointF(rect.left() + top, rect.top()));
    path.closeSubpath();
    return path;
}

}  // namespace

TimetableWeekView::TimetableWeekView(QWidget* parent) : ui::PaintedGrid(parent) {
    setFrameShape(QFrame::NoFrame);
    // Scrollbars stay off because every cell rectangle is derived from the viewport size, so the
    // grid always fits the view.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setAccessibleName(QStringLiteral("주간 시간표"));
    // The view answers the grid's cell queries itself, through the private GridCells overrides.
    setCells(this);
}

void TimetableWeekView::setContent(TimetableWeekContent content) {
    content_ = std::move(content);
    // The grid base is told the cells changed before the repaint, because rowCount and cellText
    // now answer from the new content.
    cellsChanged();
    viewport()->update();
}

QString TimetableWeekView::rowHeader(int row) const {
    // Rows are zero-based and headers one-based: row 0 reads "1교시".
    return QStringLiteral("%1교시").arg(row + 1);
}

QString TimetableWeekView::columnHeader(int column) const {
    // value() yields an empty string for any column outside 0..4.
    return kDays.value(column);
}

QString TimetableWeekView::cellText(ui::GridCell cell) const {
    // value() gives a default column for a missing index, so absent days read as empty; a blocked
    // day reports its block text for every row.
    const TimetableWeekColumn& column = content_.columns.value(cell.column);
    if (column.block)
        return column.block->text;
    return column.cells.value(cell.row).content.text;
}

QRectF TimetableWeekView::columnRect(int column) const {
    // With a 422px viewport each column is (422 - 22) / 5 = 80px, and column 2 starts at 22 + 160
    // = 182.
    const double width = (viewport()->width() - kLead) / 5.0;
    return {kLead + column * width, kLead, width, viewport()->height() - kLead};
}

QRect TimetableWeekView::cellRect(ui::GridCell cell) const {
    const QRectF column = columnRect(cell.column);
    // With zero periods every row is 0 high, so no division by zero happens; toAlignedRect rounds
    // outward to whole pixels.
    const double height = content_.periods > 0 ? column.height() / content_.periods : 0;
    return QRectF(column.left(), column.top() + cell.row * height, column.width(), height).toAlignedRect();
}

void TimetableWeekView::pressCell(ui::GridCell) {
    // Which cell was pressed does not matter; every press is reported the same way.
    emit tapped();
}

void TimetableWeekView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    paintHeader(painter);
    // Columns past the fifth are ignored, and missing ones stay unpainted.
    for (int column = 0; column < content_.columns.size() && column < 5; ++column) {
        const TimetableWeekColumn& day = content_.columns[column];
        if (day.block) {
            paintBlock(painter, columnRect(column).adjusted(1, 1, -1, -1), *day.block);
            continue;
        }
        // todayColumn counts from 1 for Monday, and column from 0, hence column + 1; cells past
        // the period count or the list length are skipped.
        for (int row = 0; row < content_.periods && row < day.cells.size(); ++row)
            paintCell(painter, QRectF(cellRect({row, column})), day.cells[row],
                      column + 1 == content_.todayColumn);
    }
    // Focus is drawn last so it sits above the cells.
    paintFocusRect(painter);
}

void TimetableWeekView::paintHeader(QPainter& painter) const {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QFont font = ui::themeOf(this).font(ui::TextRole::Caption);
    const QColor todayTint = ui::withAlpha(colors.pastelBlue, 0.18);
    for (int column = 0; column < 5; ++column) {
        const QRectF rect(columnRect(column).left(), 0, columnRect(column).width(), kLead);
        const bool today = column + 1 == content_.todayColumn;
        if (today) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(todayTint);
            painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), 6, 6);
        }
        font.setBold(today);
        painter.setFont(font);
        // Today's day name takes a pastel-blue text colour adjusted to stay readable on the tint
        // laid over the surface; other days use secondary text.
        painter.setPen(today ? ui::readableOn(colors.pastelBlue, ui::composite(todayTint, colors.surface))
                             : colors.textSecondary);
        painter.drawText(rect, Qt::AlignCenter, kDays[column]);
    }
    // Bold is reset because the loop leaves the font bold when Friday is today.
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(colors.textSecondary);
    for (int row = 0; row < content_.periods; ++row) {
        // Period numbers line up with column 0's rows; every column shares the same row heights.
        const QRect cell = cellRect({row, 0});
        painter.drawText(QRectF(0, cell.top(), kLead, cell.height()), Qt::AlignCenter,
                         QString::number(row + 1));
    }
}

void TimetableWeekView::paintBlock(QPainter& painter, const QRectF& area,
                                   const TimetableWeekBlock& block) const {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    const QColor color = colors.*block.color;
    const QColor fill = ui::withAlpha(color, 0.18);
    painter.setPen(QPen(ui::withAlpha(color, 0.45), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(area, kRadius, kRadius);
    QFont font = ui::themeOf(this).font(ui::TextRole::Caption);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ui::readableOn(color, ui::composite(fill, colors.surface)));
    const QFontMetricsF metrics(font);
    const QRectF text = area.adjusted(3, 3, -3, -3);
    // Up to six lines, the last cut with "…".
    const double height = std::min(text.height(), metrics.lineSpacing() * 6);
    // The text box is at most six line-spacings tall and centred vertically in the inset area, so
    // a long name wraps around the middle of the day.
    painter.drawText(QRectF(text.left(), text.center().y() - height / 2, text.width(), height),
                     Qt::AlignCenter | Qt::TextWordWrap, block.text);
}

void TimetableWeekView::paintCell(QPainter& painter, const QRectF& rect, const TimetableWeekCell& cell,
                                  bool today) const {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    // Edges shared with an equal neighbour get no 1px inset, so a run of cells is drawn without
    // gaps.
    const QRectF box = rect.adjusted(1, cell.sameAsAbove ? 0 : 1, -1, cell.sameAsBelow ? 0 : -1);
    const QPainterPath path = blockPath(box, cell.sameAsAbove, cell.sameAsBelow);
    const WeekCell& content = cell.content;
    if (content.kind == TimetableCellKind::empty) {
        // An empty cell on today's column gets a faint blue wash so the whole day stays marked.
        painter.fillPath(path, today ? ui::withAlpha(colors.pastelBlue, 0.06) : colors.surface);
        return;
    }
    QColor fill;
    QColor text;
    QPen outline = Qt::NoPen;
    if (content.kind == TimetableCellKind::event) {
        fill = ui::withAlpha(colors.pastelPeach, 0.32);
        text = colors.pastelPeach;
        outline = QPen(ui::withAlpha(colors.pastelPeach, 0.55), 1);
    } else {
        const SubjectColorSet subject = SubjectColors::of(this, content.text);
        fill = ui::withAlpha(subject.background, 0.85);
        text = subject.foreground;
    }
    // Today's blue outline replaces the peach event outline.
    if (today)
        outline = QPen(colors.pastelBlue, 1.2);
    painter.fillPath(path, fill);
    if (outline.style() != Qt::NoPen) {
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    // Cells continuing a run get only their fill; the label is drawn once, on the first cell of
    // the run.
    if (cell.sameAsAbove)
        return;
    // The label sits in the middle of its run's first cell, in the cell's hue made readable on its fill.
    const ui::Theme& theme = ui::themeOf(this);
    QFont font =
        theme.font(content.kind == TimetableCellKind::event ? ui::TextRole::Caption : ui::TextRole::Label);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ui::readableOn(text, ui::composite(fill, colors.surface)));
    const QFontMetricsF metrics(font);
    const QRectF area = box.adjusted(2, 1, -2, -1);
    if (content.kind == TimetableCellKind::event) {
        // At least one line is allowed, at most kEventLines: a 40px area with 15px spacing fits 2
        // lines, a 20px area only 1.
        const int fitting = std::max(1, static_cast<int>(area.height() / metrics.lineSpacing()));
        const QStringList lines = layOutTextLines(content.text, font, painter.device(), area.width(),
                                                  std::min(kEventLines, fitting), TextOverflow::elide);
        painter.drawText(area, Qt::AlignCenter, lines.join(QLatin1Char('\n')));
    } else {
        // Subject names stay on one line, cut at the right with an ellipsis when too wide.
        painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine,
                         metrics.elidedText(content.text, Qt::ElideRight, area.width()));
    }
}

}  // namespace quillory
