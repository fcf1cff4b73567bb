/*
 * Shows a month calendar on a PaintedGrid. A header widget with chevrons, a title and the weekday
 * row sits in the top viewport margin, and the weeks below are painted cell by cell by an external
 * MonthCellPainter at places MonthGridModel computes. The page drives the view through setModel
 * and setSelectedDate and hears back through dayTapped, daySelected and monthChangeRequested. The
 * following_ flag keeps the view's own move of the keyboard cell from coming back as a selection.
 * A vertical wheel scrolls one overflowing cell, with offsets kept per date in scrolls_, while
 * sideways wheel travel or a sideways drag requests another month.
 */
#include "app/features/calendar/widgets/month_grid_view.h"

#include "app/core/theme/app_colors_extension.h"
#include "platform/core/clock.h"
#include "platform/intl/korean_date_format.h"
#include "platform/ui/contrast.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace quillory {

namespace {

constexpr int kTitleRowHeight = 44;
constexpr int kWeekdayRowHeight = 32;
// One standard wheel notch in QWheelEvent::angleDelta units.
constexpr int kWheelStep = 120;
// Pixels a cell's content moves for one full notch.
constexpr int kCellScrollStep = 18;
// Least sideways travel in pixels between press and release that counts as a drag rather than a
// tap.
constexpr int kDragDistance = 48;

}  // namespace

// The weekday letters, Sunday first, with a rule below them.
class MonthGridView::WeekdayRow : public QWidget {
public:
    explicit WeekdayRow(QWidget* parent) : QWidget(parent) { setFixedHeight(kWeekdayRowHeight); }

    void setRuleOpacity(double opacity) {
        ruleOpacity_ = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const AppColorsExtension& colors = AppColorsContext::colors(this);
        QPainter painter(this);
        painter.setFont(ui::themeOf(this).font(ui::TextRole::Caption));
        // Each of the seven columns takes an equal share of the width, matching the cell columns
        // below.
        const double width = double(this->width()) / MonthGridModel::kColumns;
        for (int column = 0; column < MonthGridModel::kColumns; ++column) {
            // Sunday (column 0) and Saturday (column 6) take their pastel colours passed through
            // ui::readableOn with the background; the other days use the secondary text colour.
            painter.setPen(column == 0   ? ui::readableOn(colors.pastelPink, colors.background)
                           : column == 6 ? ui::readableOn(colors.pastelBlue, colors.background)
                                         : colors.textSecondary);
            // Column 0 is Sunday and is asked for as weekday 7; the other columns are asked for as
            // 1 to 6.
            painter.drawText(QRectF(column * width, 0, width, height()), Qt::AlignCenter,
                             intl::weekdayLetter(column == 0 ? 7 : column));
        }
        QColor rule = colors.border;
        // The rule keeps the border colour's own alpha scaled by the opacity, so 0.5 on an opaque
        // border draws it half transparent.
        rule.setAlphaF(rule.alphaF() * ruleOpacity_);
        painter.setPen(QPen(rule, 1));
        // The line sits on the half-pixel row so a 1 px pen covers exactly the last pixel row.
        painter.drawLine(QPointF(0, height() - 0.5),
                         QPointF(width * MonthGridModel::kColumns, height() - 0.5));
    }

private:
    double ruleOpacity_ = 1.0;
};

MonthGridView::MonthGridView(QWidget* parent)
    : ui::PaintedGrid(parent), model_(Clock::current().today(), Clock::current().today()) {
    setFrameShape(QFrame::NoFrame);
    // Cells scroll on their own through the wheel, so the area itself never shows scroll bars.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setAccessibleName(QStringLiteral("월간 달력"));

    // The header is a child of the scroll area, not of the viewport, so it sits in the top margin
    // set below and the cells never paint over it.
    header_ = new QWidget(this);
    auto* column = new QVBoxLayout(header_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(4, 0, 4, 0);
    previous_ = new ui::IconButton(ui::icons::chevronLeft, QStringLiteral("이전 달"), header_);
    next_ = new ui::IconButton(ui::icons::chevronRight, QStringLiteral("다음 달"), header_);
    title_ = new QLabel(header_);
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignCenter);
    ui::setTextRole(title_, ui::TextRole::Subtitle);
    titleRow->addWidget(previous_);
    titleRow->addWidget(title_, 1);
    titleRow->addWidget(next_);
    auto* titleBox = new QWidget(header_);
    titleBox->setFixedHeight(kTitleRowHeight);
    titleBox->setLayout(titleRow);
    column->addWidget(titleBox);
    weekdayRow_ = new WeekdayRow(header_);
    column->addWidget(weekdayRow_);
    // The top margin must equal the header's height; setWeekdayRow and resizeEvent keep the two in
    // step.
    setViewportMargins(0, kTitleRowHeight + kWeekdayRowHeight, 0, 0);
    connect(previous_, &QAbstractButton::clicked, this, [this] { page(-1); });
    connect(next_, &QAbstractButton::clicked, this, [this] { page(1); });
    connect(this, &ui::PaintedGrid::currentCellChanged, this, &MonthGridView::onCurrentCellChanged);

    // The view serves as its own GridCells source.
    setCells(this);
    showMonth();
}

void MonthGridView::setWeekdayRow(int height, double ruleOpacity) {
    weekdayRow_->setFixedHeight(height);
    weekdayRow_->setRuleOpacity(ruleOpacity);
    // The margin and the header geometry change together; otherwise the weeks would start under
    // the header or leave a gap below it.
    setViewportMargins(0, kTitleRowHeight + height, 0, 0);
    header_->setGeometry(0, 0, width(), kTitleRowHeight + height);
}

QWidget* MonthGridView::weekdayRow() const {
    return weekdayRow_;
}

void MonthGridView::setModel(const MonthGridModel& model) {
    // Compared before the assignment, because afterwards both sides hold the same month.
    const bool newMonth = model.month() != model_.month();
    model_ = model;
    if (newMonth)
        scrolls_.clear();
    showMonth();
    cellsChanged();
    // Moves the keyboard's cell to the selected day's place in the new layout.
    setSelectedDate(selected_);
}

void MonthGridView::setSelectedDate(const QDate& day) {
    selected_ = day;
    // A day outside the model, or one that is not tappable, leaves the keyboard's cell where it
    // was. The repaint below still runs so the highlight follows selected_.
    if (const auto cell = model_.cellOf(day); cell && model_.dayAt(*cell).tappable()) {
        // The flag is set around setCurrentCell so onCurrentCellChanged ignores this change and
        // daySelected is not sent back to the page.
        following_ = true;
        setCurrentCell(*cell);
        following_ = false;
    }
    viewport()->update();
}

void MonthGridView::setCellPainter(const MonthCellPainter* painter) {
    painter_ = painter;
    contentChanged();
}

void MonthGridView::contentChanged() {
    viewport()->update();
}

QRectF MonthGridView::dayRect(const QDate& day) const {
    const auto cell = model_.cellOf(day);
    return cell ? model_.cellRect(*cell, body()) : QRectF();
}

QString MonthGridView::titleText() const {
    return title_->text();
}

void MonthGridView::showMonth() {
    title_->setText(intl::formatDate(model_.month(), QStringLiteral("yyyy년 M월")));
    // A chevron is enabled only when the model has a month on that side.
    previous_->setEnabled(model_.previousMonth().has_value());
    next_->setEnabled(model_.nextMonth().has_value());
}

QRectF MonthGridView::body() const {
    return QRectF(viewport()->rect());
}

void MonthGridView::page(int step) {
    // A negative step asks for the previous month. At an end of the range the model gives no month
    // and nothing is emitted.
    const auto target = step < 0 ? model_.previousMonth() : model_.nextMonth();
    if (target)
        emit monthChangeRequested(*target);
}

void MonthGridView::onCurrentCellChanged(int row, int column) {
    // The change came from setSelectedDate, not from the user.
    if (following_)
        return;
    const MonthGridDay day = model_.dayAt({row, column});
    if (day.tappable()) {
        emit daySelected(day.date);
        return;
    }
    // The keyboard stays on the shown month: back to the selected day.
    setSelectedDate(selected_);
}

QString MonthGridView::columnHeader(int column) const {
    return intl::weekdayLetter(column == 0 ? 7 : column);
}

QString MonthGridView::cellName(ui::GridCell cell) const {
    return intl::formatDate(model_.dayAt(cell).date, QStringLiteral("M월 d일 (E)"));
}

QString MonthGridView::cellText(ui::GridCell cell) const {
    const MonthGridDay day = model_.dayAt(cell);
    // Days from neighbouring months read as empty, and so do all days while no painter is set.
    return painter_ && day.inMonth ? painter_->describeDay(day) : QString();
}

QRect MonthGridView::cellRect(ui::GridCell cell) const {
    return model_.cellRect(cell, body()).toAlignedRect();
}

void MonthGridView::pressCell(ui::GridCell cell) {
    const MonthGridDay day = model_.dayAt(cell);
    if (day.tappable())
        emit dayTapped(day.date);
}

void MonthGridView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRegion(event->region());
    const QRectF area = body();
    const QRectF exposed = event->region().boundingRect();
    for (int row = 0; row < model_.rowCount(); ++row) {
        for (int column = 0; column < MonthGridModel::kColumns; ++column) {
            const QRectF rect = model_.cellRect({row, column}, area);
            // Cells outside the exposed region's bounding box are skipped. With no painter, only
            // the focus frame is drawn.
            if (!painter_ || !rect.intersects(exposed))
                continue;
            const MonthGridDay day = model_.dayAt({row, column});
            painter.save();
            // The extra clip keeps content taller than its cell from spilling into neighbouring
            // cells.
            painter.setClipRect(rect, Qt::IntersectClip);
            // The selected look needs an in-month day, so a neighbour-month cell never shows it.
            // scrolls_ yields 0 for a day that was never scrolled.
            painter_->paintDay(painter, rect, day, day.inMonth && day.date == selected_,
                               scrolls_.value(day.date), this);
            painter.restore();
        }
    }
    // Drawn after the cells so the focus frame stays on top.
    paintFocusRect(painter);
}

void MonthGridView::resizeEvent(QResizeEvent* event) {
    ui::PaintedGrid::resizeEvent(event);
    header_->setGeometry(0, 0, width(), kTitleRowHeight + weekdayRow_->height());
}

void MonthGridView::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // A mostly sideways wheel pages, and its travel adds up across events. Trackpad deltas of 40
    // turn a page on the third event. Positive travel goes to the previous month.
    if (std::abs(delta.x()) > std::abs(delta.y())) {
        wheelPaging_ += delta.x();
        if (std::abs(wheelPaging_) >= kWheelStep) {
            page(wheelPaging_ > 0 ? -1 : 1);
            wheelPaging_ = 0;
        }
        // Accepted even when no page turned, so partial travel is not passed on to parent widgets.
        event->accept();
        return;
    }
    const auto cell = model_.cellAt(event->position(), body());
    if (!cell || !painter_) {
        event->ignore();
        return;
    }
    const MonthGridDay day = model_.dayAt(*cell);
    // Only in-month days scroll; neighbour-month days get a limit of 0.
    const int limit = day.inMonth ? painter_->overflow(day, model_.cellRect(*cell, body()), this) : 0;
    // Ignored events go to the parent, which can scroll when the cell has nothing more to show.
    if (limit <= 0) {
        event->ignore();
        return;
    }
    // Wheel down (negative y) moves the content up. A full notch of -120 adds 18 px, and a
    // trackpad delta of -40 adds 6 px by integer division. The result is clamped to 0..limit.
    const int moved = qBound(0, scrolls_.value(day.date) - delta.y() * kCellScrollStep / kWheelStep, limit);
    scrolls_.insert(day.date, moved);
    // Only the scrolled cell is repainted.
    viewport()->update(cellRect(*cell));
    event->accept();
}

// A tap is a press and a release on the same cell; a sideways drag pages instead.
void MonthGridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // Focus moves to the grid so the keyboard continues from here.
    setFocus(Qt::MouseFocusReason);
    // Only the point is stored; whether this is a tap or a drag is decided on release.
    pressedAt_ = event->position().toPoint();
    event->accept();
}

void MonthGridView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressedAt_) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    const QPoint from = *pressedAt_;
    const QPoint to = event->position().toPoint();
    // Cleared first so each press is judged only once.
    pressedAt_.reset();
    const QPoint travel = to - from;
    // Example: a press at x=100 and a release at x=40 with little vertical travel gives -60 px, a
    // leftward drag that asks for the next month.
    if (std::abs(travel.x()) >= kDragDistance && std::abs(travel.x()) > std::abs(travel.y())) {
        page(travel.x() > 0 ? -1 : 1);
        return;
    }
    const auto pressed = cellAt(from);
    // Press and release must land on the same cell; the tap then goes through
    // ui::PaintedGrid::pressCell.
    if (pressed && pressed == cellAt(to))
        ui::PaintedGrid::pressCell(*pressed);
}

}  // namespace quillory
