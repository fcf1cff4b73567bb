/*
 * Paints the month's attendance as a scrollable table, pupils by teaching day, with a fixed header
 * row, name columns and count columns. It also offers the same table to the keyboard and to
 * accessibility through ui::PaintedGrid. refresh gathers the selected month, holidays, pupils and
 * month record into inputs_. relayout then builds an AttendanceGridLayout from them and the
 * viewport width, and sets the scroll ranges. Every paint, hit test and accessible cell reads that
 * layout. Mouse taps and keyboard presses both end in pressCell, which calls the page's callbacks.
 */
#include "app/features/attendance/widgets/attendance_grid.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/attendance/providers/attendance_month_providers.h"
#include "app/features/attendance/utils/attendance_month_helper.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
#include "platform/ui/plain_text.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace quillory {

namespace {

using Layout = AttendanceGridLayout;

// Indexed by summary column, in the same order as the values in paintBody and cellText: lessons
// first, then the four counts.
const QStringList kSummaryHeaders{QStringLiteral("수업"), QStringLiteral("결석"), QStringLiteral("지각"),
                                  QStringLiteral("조퇴"), QStringLiteral("기타")};
constexpr double kTodayHeaderOpacity = 0.22;
constexpr double kSoftBorderOpacity = 0.35;

// Text drawn on one line inside `rect`, scaled down (never up) until it fits.
void drawFitted(QPainter& painter, const QRectF& rect, const QString& text, QFont font, int flags) {
    const QFontMetricsF metrics(font);
    const double natural = metrics.horizontalAdvance(text);
    // Shrinks the pixel size in proportion; e.g. text 80 pixels wide in a 40-pixel rect at 13
    // pixels drops to int(6.5) = 6, never below 1. This assumes a pixel-sized font, as pixelFont
    // makes.
    if (natural > rect.width() && natural > 0)
        font.setPixelSize(std::max(1, int(font.pixelSize() * rect.width() / natural)));
    painter.setFont(font);
    painter.drawText(rect, flags | Qt::TextSingleLine, text);
}

QFont pixelFont(const QWidget* widget, int pixelSize, int weight) {
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Lines sit on the rect's last pixel column and row; the optional left line closes the first cell
// of a block.
void drawLines(QPainter& painter, const QRect& rect, const QColor& color, bool left = false) {
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), color);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), color);
    if (left)
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), color);
}

}  // namespace

AttendanceGrid::AttendanceGrid(CellTap onCellTap, NameTap onStudentNameTap, QWidget* parent)
    : ui::PaintedGrid(parent),
      onCellTap_(std::move(onCellTap)),
      onStudentNameTap_(std::move(onStudentNameTap)) {
    setAccessibleName(QStringLiteral("출결 표"));
    setFrameShape(QFrame::NoFrame);
    // Its cursor is the keyboard's, reached by Tab: a tap leaves the focus with the page, so the arrows
    // go on changing the month.
    setFocusPolicy(Qt::TabFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // No move events arrive without a button held; dragging needs a press, and hover text comes
    // from ToolTip events.
    viewport()->setMouseTracking(false);
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    // Moving the keyboard's current cell scrolls it into view.
    connect(this, &ui::PaintedGrid::currentCellChanged, this, &AttendanceGrid::scrollIntoView);
    refresh();
    // Hands this object, which answers the row, column and cell queries below, to the base grid
    // after refresh has built the layout they read.
    setCells(this);
}

int AttendanceGrid::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int AttendanceGrid::verticalOffset() const {
    return verticalScrollBar()->value();
}

void AttendanceGrid::refresh() {
    const AttendanceMonthSelection selected = consumer_->watch(selectedAttendanceMonthProvider);
    const QDate first(selected.year(), selected.month(), 1);
    inputs_.year = selected.year();
    inputs_.month = selected.month();
    inputs_.customHolidays =
        consumer_->watch(customHolidaysForMonthProvider(first)).value().value_or(QList<CustomHoliday>{});
    // Likewise the pupils: no value means no rows.
    inputs_.students = consumer_->watch(studentsProvider).value().value_or(QList<Student>{});
    // Right after a month change the stream still holds the previous month: never show its marks.
    const auto attendance = consumer_->watch(attendanceMonthProvider).currentValue();
    // A record whose id is not the selected month's "yyyy-MM" is replaced by an empty month with
    // that id.
    inputs_.attendance = attendance && attendance->id == selected.yearMonth()
                             ? *attendance
                             : AttendanceMonth::empty(selected.yearMonth());
    // Today is read on each refresh, so the highlighted column moves to a new day only when a
    // refresh runs.
    inputs_.today = Clock::current().today();
    relayout();
}

void AttendanceGrid::relayout() {
    inputs_.width = viewport()->width();
    // The whole layout is rebuilt from inputs_ and the current width; the scroll ranges and
    // everything painted read it.
    layout_.emplace(inputs_);
    const int height = viewport()->height();
    horizontalScrollBar()->setRange(0, layout_->maxHorizontalOffset());
    // At least 1, since a zero-width viewport would otherwise give a step of 0.
    horizontalScrollBar()->setPageStep(std::max(1, layout_->viewportWidth()));
    horizontalScrollBar()->setSingleStep(layout_->dayWidth());
    verticalScrollBar()->setRange(0, layout_->maxVerticalOffset(height));
    // A vertical page is the visible body below the fixed header.
    verticalScrollBar()->setPageStep(std::max(1, height - Layout::kHeaderHeight));
    verticalScrollBar()->setSingleStep(Layout::kRowHeight);
    cellsChanged();
}

void AttendanceGrid::resizeEvent(QResizeEvent* event) {
    ui::PaintedGrid::resizeEvent(event);
    // The layout depends on the width and the vertical range on the height, so a resize redoes
    // both.
    relayout();
}

// All offsets are read from the scroll bars at paint time, so a full repaint redraws the fixed
// header and columns in place around the moved cells.
void AttendanceGrid::scrollContentsBy(int, int) {
    viewport()->update();
}

// Scrolls the least that shows the whole cell in the day area; e.g. with 38-pixel rows, row 10 has
// top 380, and with offset 0 and a 300-pixel area the offset becomes 418 − 300 = 118.
void AttendanceGrid::scrollIntoView(int row, int column) {
    if (!layout_)
        return;
    const int height = viewport()->height();
    const QRect area = layout_->dayAreaRect(height);
    const int top = row * Layout::kRowHeight;
    if (top < verticalOffset())
        verticalScrollBar()->setValue(top);
    else if (top + Layout::kRowHeight > verticalOffset() + area.height())
        verticalScrollBar()->setValue(top + Layout::kRowHeight - area.height());
    // Column 0 is the name and columns past the days are counts; neither needs horizontal
    // scrolling.
    const int day = column - 1;
    if (day < 0 || day >= layout_->dayCount())
        return;
    const int left = day * layout_->dayWidth();
    if (left < horizontalOffset())
        horizontalScrollBar()->setValue(left);
    else if (left + layout_->dayWidth() > horizontalOffset() + area.width())
        horizontalScrollBar()->setValue(left + layout_->dayWidth() - area.width());
}

void AttendanceGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    const QRect exposed = event->rect();
    // The surface fill comes first; cells and rows paint over it.
    painter.fillRect(exposed, colors.surface);
    if (layout_) {
        // The body comes before the header, so the fixed header covers rows scrolled under it.
        paintBody(painter, exposed);
        paintHeader(painter, exposed);
    }
    // The keyboard cursor is drawn last, so nothing covers it.
    paintFocusRect(painter);
}

void AttendanceGrid::paintHeader(QPainter& painter, const QRect& exposed) const {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    const Layout& layout = *layout_;
    const int dx = horizontalOffset();
    const QFont dayFont = pixelFont(this, 13, 700);
    const QFont weekdayFont = pixelFont(this, 10, 400);

    painter.save();
    // Clipped to the day header strip, so headers scrolled left disappear under the fixed corner.
    painter.setClipRect(QRect(Layout::kLeftWidth, 0, layout.viewportWidth(), Layout::kHeaderHeight) &
                        exposed);
    // Starts at the first column that can show; e.g. offset 100 with 30-pixel days starts at
    // column 3.
    const int firstColumn = std::max(0, dx / layout.dayWidth());
    for (int column = firstColumn; column < layout.dayCount(); ++column) {
        const QRect rect = layout.dayHeaderRect(column, dx);
        // Stops at the first header that begins past the visible day area.
        if (rect.left() > Layout::kLeftWidth + layout.viewportWidth())
            break;
        const QDate day = layout.teachingDays().at(column);
        // Today's column header gets the pink tint; the other headers get the alternate surface.
        painter.fillRect(rect, layout.todayColumn() == column
                                   ? ui::withAlpha(colors.pastelPink, kTodayHeaderOpacity)
                                   : colors.surfaceAlt);
        drawLines(painter, rect, colors.border);
        if (layout.startsWeek(column))
            painter.fillRect(QRect(rect.left(), rect.top(), 2, rect.height()), colors.border);
        painter.setPen(colors.textPrimary);
        drawFitted(painter, QRectF(rect.left() + 2, rect.top() + 6, rect.width() - 4, 18),
                   QString::number(day.day()), dayFont, Qt::AlignCenter);
        painter.setPen(colors.textSecondary);
        drawFitted(painter, QRectF(rect.left() + 2, rect.top() + 25, rect.width() - 4, 14),
                   AttendanceMonthHelper::weekdayShort(day), weekdayFont, Qt::AlignCenter);
    }
    painter.restore();

    // Drawn after restore, outside the day-strip clip, at the fixed top-left.
    const QRect corner(0, 0, Layout::kLeftWidth, Layout::kHeaderHeight);
    painter.fillRect(corner, colors.surfaceAlt);
    drawLines(painter, corner, colors.border);
    painter.setPen(colors.textSecondary);
    drawFitted(painter, QRectF(corner.adjusted(6, 0, -6, 0)), QStringLiteral("번 / 성명"),
               pixelFont(this, 12, 600), Qt::AlignCenter);

    // The summary headers stay at a fixed place and do not scroll sideways.
    for (int column = 0; column < Layout::kSummaryColumns; ++column) {
        const QRect rect = layout.summaryHeaderRect(column);
        painter.fillRect(rect, colors.surfaceAlt);
        drawLines(painter, rect, colors.border, column == 0);
        painter.setPen(colors.textSecondary);
        drawFitted(painter, QRectF(rect.adjusted(2, 0, -2, 0)), kSummaryHeaders.at(column),
                   pixelFont(this, 12, 600), Qt::AlignCenter);
    }
}

void AttendanceGrid::paintBody(QPainter& painter, const QRect& exposed) const {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    const Layout& layout = *layout_;
    const int dx = horizontalOffset();
    const int dy = verticalOffset();
    const int height = viewport()->height();
    // Converts the exposed area into body rows; e.g. an exposed top at the header's bottom with
    // offset 76 and 38-pixel rows starts at row 2.
    const int firstRow = std::max(0, (exposed.top() - Layout::kHeaderHeight + dy) / Layout::kRowHeight);
    // Clamped to the last pupil; with no pupils lastRow is −1 and no row is painted.
    const int lastRow = std::min(int(layout.students().size()) - 1,
                                 (exposed.bottom() - Layout::kHeaderHeight + dy) / Layout::kRowHeight);
    const QRect body(0, Layout::kHeaderHeight, viewport()->width(),
                     std::max(0, height - Layout::kHeaderHeight));

    // Day cells, only those exposed.
    painter.save();
    // Day cells are clipped to the day area, so cells scrolled under the fixed columns or the
    // header do not show.
    painter.setClipRect(layout.dayAreaRect(height) & exposed);
    // Same column arithmetic as the header, limited here to the exposed right edge.
    const int firstColumn = std::max(0, (exposed.left() - Layout::kLeftWidth + dx) / layout.dayWidth());
    const int lastColumn =
        std::min(layout.dayCount() - 1, (exposed.right() - Layout::kLeftWidth + dx) / layout.dayWidth());
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column)
            layout.cell(row, column).paint(painter, layout.dayCellRect(row, column, dx, dy), colors);
    }
    painter.restore();

    painter.save();
    painter.setClipRect(body & exposed);
    const QFont numberFont = pixelFont(this, 13, 500);
    const QFont nameFont = pixelFont(this, 13, 500);
    const QFont countFont = pixelFont(this, 13, 700);
    for (int row = firstRow; row <= lastRow; ++row) {
        const Student& student = layout.students().at(row);
        const QRect number = layout.numberRect(row, dy);
        const QRect name = layout.nameRect(row, dy);
        // Number and name share one fill and one border, so no line separates them.
        painter.fillRect(number.united(name), colors.surface);
        drawLines(painter, number.united(name), colors.border);
        painter.setPen(colors.textSecondary);
        painter.setFont(numberFont);
        painter.drawText(number, Qt::AlignCenter, QString::number(student.number));
        painter.setPen(colors.textPrimary);
        painter.setFont(nameFont);
        const QRect nameText = name.adjusted(6, 0, -4, 0);
        // Long names are cut with an ellipsis to the text width instead of wrapping.
        painter.drawText(nameText, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(student.name, Qt::ElideRight, nameText.width()));

        const AttendanceCounts counts = layout.countsFor(row);
        // Column 0 is the teaching-day count; the others pair a count with the colour used when it
        // is above zero.
        const struct {
            int value;
            QColor strong;
        } summary[] = {{layout.dayCount(), {}},
                       {counts.absent, colors.pastelPink},
                       {counts.late, colors.pastelYellow},
                       {counts.earlyLeave, colors.pastelPeach},
                       {counts.result, colors.pastelLavender}};
        for (int column = 0; column < Layout::kSummaryColumns; ++column) {
            const QRect rect = layout.summaryRect(row, column, dy);
            painter.fillRect(rect, colors.surface);
            // Only the first summary column gets a full-strength left line, which separates it
            // from the days.
            painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()),
                             column == 0 ? colors.border : ui::withAlpha(colors.border, kSoftBorderOpacity));
            painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colors.border);
            // The lesson count and zero counts stay in the secondary text colour.
            const bool strong = column > 0 && summary[column].value > 0;
            // readableOn picks a shade of the count's colour that stays legible on the surface.
            painter.setPen(strong ? ui::readableOn(summary[column].strong, colors.surface)
                                  : colors.textSecondary);
            painter.setFont(column == 0 ? numberFont : countFont);
            painter.drawText(rect, Qt::AlignCenter, QString::number(summary[column].value));
        }
    }
    painter.restore();
}

bool AttendanceGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Every tooltip event is handled here, with whatever toolTipAt returns, and is not passed
        // to the base class.
        ui::showPlainToolTip(help->globalPos(), toolTipAt(help->pos()), viewport());
        return true;
    }
    return ui::PaintedGrid::viewportEvent(event);
}

QString AttendanceGrid::toolTipAt(QPoint point) const {
    if (!layout_)
        return {};
    const auto hit = layout_->hitAt(point, horizontalOffset(), verticalOffset(), viewport()->height());
    switch (hit.part) {
        case Layout::Part::name:
            // Same text as the name cell's accessible name.
            return layout_->students().at(hit.row).name + QStringLiteral(" 출결 입력");
        case Layout::Part::day:
            // A day cell's hover text is the one its cell carries, empty when it has none.
            return layout_->cell(hit.row, hit.column).tooltip;
        case Layout::Part::none:
            break;
    }
    return {};
}

void AttendanceGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // The press only records the point and the offsets; nothing opens before the release, so a
    // drag never opens the dialog.
    pressedAt_ = event->position().toPoint();
    offsetsAtPress_ = QPoint(horizontalOffset(), verticalOffset());
    dragging_ = false;
    event->accept();
}

void AttendanceGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint moved = event->position().toPoint() - *pressedAt_;
    // Movement under the system drag distance still counts as a tap; once past it, the gesture
    // stays a drag until release.
    if (!dragging_ && moved.manhattanLength() < QApplication::startDragDistance())
        return;
    dragging_ = true;
    // The scroll bars clamp, so a drag never scrolls past either end.
    horizontalScrollBar()->setValue(offsetsAtPress_.x() - moved.x());
    verticalScrollBar()->setValue(offsetsAtPress_.y() - moved.y());
    event->accept();
}

void AttendanceGrid::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no recorded press, or from another button, goes to the base class.
    if (event->button() != Qt::LeftButton || !pressedAt_) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    const bool tap = !dragging_;
    pressedAt_.reset();
    dragging_ = false;
    event->accept();
    // Only a tap is hit-tested, at the release point and the current offsets.
    if (!tap || !layout_)
        return;
    const auto hit = layout_->hitAt(event->position().toPoint(), horizontalOffset(), verticalOffset(),
                                    viewport()->height());
    // Hit columns count days from 0, while the accessible table puts the name at column 0, so days
    // shift by one.
    if (hit.part == Layout::Part::name)
        ui::PaintedGrid::pressCell({hit.row, 0});
    else if (hit.part == Layout::Part::day)
        ui::PaintedGrid::pressCell({hit.row, hit.column + 1});
}

// The accessible table: the name column, one column per teaching day, then the five counts.

int AttendanceGrid::rowCount() const {
    // No rows before the first layout.
    return layout_ ? int(layout_->students().size()) : 0;
}

int AttendanceGrid::columnCount() const {
    // An empty class gives no columns either; e.g. 20 teaching days give 1 + 20 + 5 = 26.
    return layout_ && !layout_->students().isEmpty() ? 1 + layout_->dayCount() + Layout::kSummaryColumns : 0;
}

QString AttendanceGrid::rowHeader(int row) const {
    const Student& student = layout_->students().at(row);
    return QStringLiteral("%1. %2").arg(student.number).arg(student.name);
}

QString AttendanceGrid::columnHeader(int column) const {
    if (column == 0)
        return QStringLiteral("성명");
    const int day = column - 1;
    // Columns past the days fall through to the summary headers; e.g. with 20 days, column 21 is
    // the first summary header.
    if (day < layout_->dayCount())
        return QStringLiteral("%1일").arg(layout_->teachingDays().at(day).day());
    return kSummaryHeaders.at(day - layout_->dayCount());
}

QString AttendanceGrid::cellName(ui::GridCell cell) const {
    if (cell.column == 0)
        return layout_->students().at(cell.row).name + QStringLiteral(" 출결 입력");
    // Day and count cells take their names from the base class.
    return ui::GridCells::cellName(cell);
}

QString AttendanceGrid::cellText(ui::GridCell cell) const {
    if (cell.column == 0)
        return layout_->students().at(cell.row).name;
    const int day = cell.column - 1;
    // A day cell's accessible text is its hover text.
    if (day < layout_->dayCount())
        return layout_->cell(cell.row, day).tooltip;
    const AttendanceCounts counts = layout_->countsFor(cell.row);
    const int values[] = {layout_->dayCount(), counts.absent, counts.late, counts.earlyLeave, counts.result};
    // day − dayCount picks from values; its first entry is the teaching-day count, as in the
    // painted summary.
    return QString::number(values[day - layout_->dayCount()]);
}

QRect AttendanceGrid::cellRect(ui::GridCell cell) const {
    const int dx = horizontalOffset();
    const int dy = verticalOffset();
    const int height = viewport()->height();
    const QRect body(0, Layout::kHeaderHeight, viewport()->width(),
                     std::max(0, height - Layout::kHeaderHeight));
    if (cell.column == 0)
        return layout_->nameRect(cell.row, dy) & body;
    const int day = cell.column - 1;
    if (day < layout_->dayCount())
        return layout_->dayCellRect(cell.row, day, dx, dy) & layout_->dayAreaRect(height);
    return layout_->summaryRect(cell.row, day - layout_->dayCount(), dy) & body;
}

void AttendanceGrid::pressCell(ui::GridCell cell) {
    const Student student = layout_->students().at(cell.row);
    if (cell.column == 0) {
        onStudentNameTap_(student);
        return;
    }
    const int day = cell.column - 1;
    // Summary columns do nothing when pressed.
    if (day < layout_->dayCount())
        onCellTap_(student, layout_->teachingDays().at(day).day());
}

}  // namespace quillory
