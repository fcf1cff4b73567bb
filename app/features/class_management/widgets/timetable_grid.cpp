/*
 * Paints a five-day timetable into the viewport and answers the ui::GridCells questions (row
 * count, headers, cell text, cell rectangles, presses) that it hands to its ui::PaintedGrid base
 * in the constructor. setDays stores one look per day and period. When the number of days or
 * periods changes, it fixes the widget's height through bodyHeight. Every rectangle comes from the
 * viewport width and rowHeight_ through columnX, columnWidth and cellRect, so the painted cells
 * and the rectangles reported to the base match. paintEvent draws the day letters and period
 * numbers, then passes each cell that meets the exposed area to paintCell, which layers fill,
 * accent bar, label and badge as the look asks.
 */
#include "app/features/class_management/widgets/timetable_grid.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/subject_colors.h"
#include "app/shared/widgets/middle_ellipsis.h"
#include "platform/ui/color_math.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace quillory {

namespace {

// Layout sizes in pixels: the period-number column on the left, the gap before each day column,
// the header strip and the space under it, each cell's inset inside its column, and the accent
// bar's width.
constexpr int kPeriodColumn = 36;
constexpr int kGap = 4;
constexpr int kHeaderHeight = 32;
constexpr int kHeaderGap = 8;
constexpr int kCellMargin = 2;
constexpr int kBarWidth = 3;
const QColor kBadgeText(0x20, 0x21, 0x24);

// Indexed by column 0 to 4 in columnHeader and paintEvent, with no bounds check.
const QString kDayLetters[] = {QStringLiteral("월"), QStringLiteral("화"), QStringLiteral("수"),
                               QStringLiteral("목"), QStringLiteral("금")};

// A rectangle whose top and bottom corners have their own radii.
QPainterPath cellPath(const QRectF& rect, double top, double bottom) {
    // Corners use quadratic curves with the given radii, and a radius of 0 gives a square corner.
    // With top 6, the top edge runs from left + 6 to right − 6 and each end bends 6 px down the
    // side.
    QPainterPath path;
    path.moveTo(rect.left() + top, rect.top());
    path.lineTo(rect.right() - top, rect.top());
    path.quadTo(rect.right(), rect.top(), rect.right(), rect.top() + top);
    path.lineTo(rect.right(), rect.bottom() - bottom);
    path.quadTo(rect.right(), rect.bottom(), rect.right() - bottom, rect.bottom());
    path.lineTo(rect.left() + bottom, rect.bottom());
    path.quadTo(rect.left(), rect.bottom(), rect.left(), rect.bottom() - bottom);
    path.lineTo(rect.left(), rect.top() + top);
    path.quadTo(rect.left(), rect.top(), rect.left() + top, rect.top());
    path.closeSubpath();
    return path;
}

// Takes the font by value, so the widget's own font stays unchanged.
QFont sized(QFont font, int pointSize, QFont::Weight weight) {
    font.setPointSize(pointSize);
    font.setWeight(weight);
    return font;
}

}  // namespace

// The vertical size policy is fixed because setDays sets the height to fit every row. The scroll
// bars are off since nothing scrolls. The viewport does not fill its own background, so only what
// paintEvent draws covers it.
TimetableGrid::TimetableGrid(int rowHeight, QWidget* parent)
    : ui::PaintedGrid(parent), rowHeight_(rowHeight) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("시간표"));
    setCells(this);
}

void TimetableGrid::setDays(const QList<QList<TimetableCellLook>>& days) {
    // rowCount() still reads the old days_ here, so this comparison must come before the
    // assignment. For example, going from 6 to 7 periods with rowHeight 40 gives a new height of
    // 32 + 8 + 7 × 40 = 320.
    const bool resized = days.size() != days_.size() || rowCount() != (days.isEmpty() ? 0 : days[0].size());
    days_ = days;
    if (resized) {
        setFixedHeight(bodyHeight());
        updateGeometry();
    }
    // Called only after days_ holds the new looks, so the base reads the new cell texts.
    cellsChanged();
    viewport()->update();
}

int TimetableGrid::rowCount() const {
    // Takes the period count from the first day only. An empty list gives 0 rows.
    return days_.isEmpty() ? 0 : int(days_[0].size());
}

QString TimetableGrid::rowHeader(int row) const {
    // Rows are 0-based, so row 0 reads "1교시".
    return QStringLiteral("%1교시").arg(row + 1);
}

QString TimetableGrid::columnHeader(int column) const {
    return kDayLetters[column] + QStringLiteral("요일");
}

QString TimetableGrid::cellText(ui::GridCell cell) const {
    // Indexed column first, then row. An empty cell leaves parts empty and yields an empty string.
    // removeAll drops an empty subject or detail, so no double spaces appear. For example, subject
    // "국어" with the badge and no detail gives "국어 전담".
    const TimetableCellLook& look = days_[cell.column][cell.row];
    QStringList parts;
    if (look.filled) {
        parts << look.subject;
        if (look.badge)
            parts << QStringLiteral("전담");
        parts << look.detail;
    }
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

int TimetableGrid::columnWidth() const {
    // Splits the width left after the period column and five gaps into five equal parts, rounded
    // down. qMax keeps it at 1 or more on very narrow viewports. Example: a width of 400 gives
    // (400 − 36 − 20) / 5 = 68.
    return qMax(1, (viewport()->width() - kPeriodColumn - 5 * kGap) / 5);
}

int TimetableGrid::columnX(int column) const {
    // With 68-pixel columns, column 2 starts at 36 + 4 + 2 × 72 = 184.
    return kPeriodColumn + kGap + column * (columnWidth() + kGap);
}

int TimetableGrid::bodyHeight() const {
    return kHeaderHeight + kHeaderGap + rowCount() * rowHeight_;
}

QRect TimetableGrid::cellRect(ui::GridCell cell) const {
    // The cell is inset horizontally by kCellMargin on both sides but keeps the full row height,
    // so cells above and below each other touch. Example: column 0, row 1, width 68, rowHeight 40
    // gives (42, 80, 64, 40).
    return QRect(columnX(cell.column) + kCellMargin, kHeaderHeight + kHeaderGap + cell.row * rowHeight_,
                 columnWidth() - 2 * kCellMargin, rowHeight_);
}

QRect TimetableGrid::cellRectOf(int weekday, int period) const {
    // GridCell takes the row first, so the 1-based period goes first and both values drop by one.
    return cellRect({period - 1, weekday - 1});
}

void TimetableGrid::pressCell(ui::GridCell cell) {
    // Converts back to the 1-based weekday and period that cellTapped carries.
    emit cellTapped(cell.column + 1, cell.row + 1);
}

QSize TimetableGrid::sizeHint() const {
    // Assumes 60-pixel day columns, or 24 pixels for the minimum. The height always fits every
    // row.
    return {kPeriodColumn + 5 * (kGap + 60), bodyHeight()};
}

QSize TimetableGrid::minimumSizeHint() const {
    return {kPeriodColumn + 5 * (kGap + 24), bodyHeight()};
}

void TimetableGrid::paintEvent(QPaintEvent* event) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect exposed = event->rect();

    painter.setFont(sized(font(), 11, QFont::DemiBold));
    painter.setPen(colors.textSecondary);
    for (int column = 0; column < 5; ++column) {
        const QRect header(columnX(column), 0, columnWidth(), kHeaderHeight);
        painter.drawText(header, Qt::AlignCenter, kDayLetters[column]);
    }
    // Headers and period numbers are drawn whatever the exposed area is. Only the cells below are
    // skipped when they fall outside it.
    for (int row = 0; row < rowCount(); ++row) {
        const QRect number(0, kHeaderHeight + kHeaderGap + row * rowHeight_, kPeriodColumn, rowHeight_);
        painter.drawText(number, Qt::AlignCenter, QString::number(row + 1));
    }
    // Loops over days_ itself rather than five columns, so a shorter list draws fewer days.
    for (int column = 0; column < days_.size(); ++column) {
        for (int row = 0; row < days_[column].size(); ++row) {
            const QRect rect = cellRect({row, column});
            if (rect.intersects(exposed))
                paintCell(painter, rect, days_[column][row]);
        }
    }
    // Drawn last, so the focus frame sits above the cells.
    paintFocusRect(painter);
}

void TimetableGrid::paintCell(QPainter& painter, const QRectF& rect, const TimetableCellLook& look) const {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so it stays sharp.
    const QPainterPath path =
        cellPath(rect.adjusted(0.5, 0.5, -0.5, -0.5), look.topRadius(), look.bottomRadius());
    painter.save();
    // An empty cell gets an outline, a faint fill and a "+" sign. Because it returns early, it
    // restores the painter here as well.
    if (!look.filled) {
        painter.setPen(QPen(colors.border, 1));
        painter.setBrush(ui::withAlpha(colors.surfaceAlt, 0.35));
        painter.drawPath(path);
        painter.setPen(colors.textTertiary);
        painter.setFont(sized(font(), 14, QFont::Normal));
        painter.drawText(rect, Qt::AlignCenter, QStringLiteral("+"));
        painter.restore();
        return;
    }
    // The fill, accent and text colours are looked up by the subject's name.
    const SubjectColorSet set = SubjectColors::of(this, look.subject);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(set.background, 0.85));
    painter.drawPath(path);
    if (look.accentBar) {
        // Clipping to the cell path makes the bar follow the rounded corners. Clipping is turned
        // off right after, so the label and badge are not clipped.
        painter.setClipPath(path);
        painter.fillRect(QRectF(rect.left(), rect.top(), kBarWidth, rect.height()), set.accent);
        painter.setClipping(false);
    }
    if (look.showsLabel) {
        // The left inset comes from the look, and 4 px are kept on the right.
        const QRectF text = rect.adjusted(look.labelInset, 0, -4, 0);
        const QFont subjectFont = sized(font(), 13, QFont::Bold);
        const QFontMetricsF subjectMetrics(subjectFont);
        QRectF subjectLine = text;
        QRectF detailLine;
        QFont detailFont = sized(font(), 10, QFont::DemiBold);
        // With a detail line, both lines are centred together as one block. Example: a 40-pixel
        // rect with an 18-pixel subject and a 13-pixel detail starts the block 4.5 px down.
        // Without a detail, the subject is centred in the whole rect.
        if (!look.detail.isEmpty()) {
            const double subjectHeight = subjectMetrics.height();
            const double detailHeight = QFontMetricsF(detailFont).height();
            const double top = text.top() + (text.height() - subjectHeight - detailHeight) / 2;
            subjectLine = QRectF(text.left(), top, text.width(), subjectHeight);
            detailLine = QRectF(text.left(), top + subjectHeight, text.width(), detailHeight);
        }
        painter.setFont(subjectFont);
        painter.setPen(set.foreground);
        painter.drawText(subjectLine, Qt::AlignCenter,
                         subjectMetrics.elidedText(look.subject, Qt::ElideRight, subjectLine.width()));
        if (!look.detail.isEmpty()) {
            const QFontMetricsF detailMetrics(detailFont);
            const double room = detailLine.width();
            // Cuts the detail in the middle until its width fits the line, measured with the
            // detail font.
            const QString shown = middleEllipsize(look.detail, [&](const QString& candidate) {
                return detailMetrics.horizontalAdvance(candidate) <= room;
            });
            painter.setFont(detailFont);
            painter.setPen(ui::withAlpha(set.foreground, 0.85));
            painter.drawText(detailLine, Qt::AlignCenter, shown);
        }
    }
    // Pinned 4 px from the right and 2 px from the top, with 5 px of padding on each side of the
    // text. It is drawn after the label, so it covers it.
    if (look.badge) {
        const QFont badgeFont = sized(font(), 10, QFont::Bold);
        const QFontMetricsF metrics(badgeFont);
        const QString badge = QStringLiteral("전담");
        const QSizeF size(metrics.horizontalAdvance(badge) + 10, metrics.height() + 2);
        const QRectF box(rect.right() - 4 - size.width(), rect.top() + 2, size.width(), size.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(colors.pastelPeach, 0.9));
        painter.drawRoundedRect(box, 8, 8);
        painter.setFont(badgeFont);
        painter.setPen(kBadgeText);
        painter.drawText(box, Qt::AlignCenter, badge);
    }
    painter.restore();
}

}  // namespace quillory
