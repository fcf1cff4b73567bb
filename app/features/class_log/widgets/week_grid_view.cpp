#include "app/features/class_log/widgets/week_grid_view.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_log/utils/grid_rows.h"
#include "app/features/class_log/widgets/week_grid_painting.h"
#include "platform/intl/korean_date_format.h"

#include <QEasingCurve>
#include <QPaintEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>

namespace quillory {

namespace {

constexpr double kPeriodColumn = 36;
constexpr double kGap = 4;
constexpr double kHeaderHeight = 50;
constexpr double kHeaderGap = 8;
constexpr int kNarrowWindow = 400;

}  // namespace

WeekGridView::WeekGridView(QWidget* parent) : ui::PaintedGrid(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAccessibleName(QStringLiteral("수업일지 주간 표"));
    viewport()->setAutoFillBackground(false);
    setCells(this);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

void WeekGridView::setWeek(QList<WeekGridDay> days, int rowCount, const QDate& today) {
    const bool shapeChanged =
        rowCount != rows_ || days.size() != days_.size() ||
        (days.isEmpty() ? QDate() : days.first().date) != (days_.isEmpty() ? QDate() : days_.first().date);
    days_ = std::move(days);
    rows_ = rowCount;
    today_ = today;
    updateScrollRange();
    if (shapeChanged)
        cellsChanged();
    else
        viewport()->update();
}

double WeekGridView::columnWidth() const {
    const int count = std::max(1, static_cast<int>(days_.size()));
    return std::max(0.0, (viewport()->width() - kPeriodColumn - kGap * count) / count);
}

double WeekGridView::columnLeft(int column) const {
    return kPeriodColumn + kGap + column * (columnWidth() + kGap);
}

double WeekGridView::bodyTop() const {
    return kHeaderHeight + kHeaderGap;
}

void WeekGridView::updateScrollRange() {
    const int available = viewport()->height() - static_cast<int>(bodyTop());
    const RowsViewport layout = layoutRows(rows_, available);
    verticalScrollBar()->setRange(0, layout.scrolls ? layout.bodyHeight - available : 0);
    verticalScrollBar()->setPageStep(std::max(1, available));
}

QRectF WeekGridView::cellArea(int row, int column) const {
    const RowsViewport layout = layoutRows(rows_, viewport()->height() - static_cast<int>(bodyTop()));
    return {columnLeft(column), bodyTop() + row * layout.rowHeight - verticalScrollBar()->value(),
            columnWidth(), layout.rowHeight};
}

void WeekGridView::revealLastRow() {
    QScrollBar* bar = verticalScrollBar();
    if (bar->maximum() == 0 || bar->value() == bar->maximum())
        return;
    auto* animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(200);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setEndValue(bar->maximum());
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void WeekGridView::resizeEvent(QResizeEvent* event) {
    ui::PaintedGrid::resizeEvent(event);
    updateScrollRange();
}

void WeekGridView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    const bool narrow = window()->width() < kNarrowWindow;
    const QRectF exposed = event->rect();
    const double scroll = verticalScrollBar()->value();
    const RowsViewport layout = layoutRows(rows_, viewport()->height() - static_cast<int>(bodyTop()));

    // The body scrolls under the pinned header.
    painter.save();
    painter.setClipRect(QRectF(0, bodyTop(), viewport()->width(), viewport()->height() - bodyTop()));
    const QFont periodFont = [this] {
        QFont font = this->font();
        font.setPixelSize(14);
        font.setWeight(QFont::DemiBold);
        return font;
    }();
    for (int row = 0; row < rows_; ++row) {
        const QRectF number(0, bodyTop() + row * layout.rowHeight - scroll, kPeriodColumn, layout.rowHeight);
        if (!number.intersects(exposed))
            continue;
        painter.setFont(periodFont);
        painter.setPen(colors.textSecondary);
        painter.drawText(number, Qt::AlignCenter, QString::number(row + 1));
    }
    for (int column = 0; column < days_.size(); ++column) {
        const WeekGridDay& day = days_.at(column);
        if (day.isClosed()) {
            const QRectF block(columnLeft(column), bodyTop() - scroll, columnWidth(), layout.bodyHeight);
            const QColor color = day.status == DayStatus::holiday ? colors.pastelPink : colors.textTertiary;
            if (block.intersects(exposed))
                paintStatusBlock(painter, block, day.closedLabel, color, this);
            continue;
        }
        for (int row = 0; row < day.cells.size(); ++row) {
            const QRectF area = cellArea(row, column);
            if (area.intersects(exposed))
                paintWeekCell(painter, area, day.cells.at(row), narrow, this);
        }
    }
    painter.restore();

    painter.fillRect(QRectF(0, 0, viewport()->width(), bodyTop()), colors.background);
    for (int column = 0; column < days_.size(); ++column) {
        const QRectF header(columnLeft(column), 0, columnWidth(), kHeaderHeight);
        paintDayHeader(painter, header, days_.at(column).date, days_.at(column).date == today_, this);
    }
    paintFocusRect(painter);
}

QString WeekGridView::rowHeader(int row) const {
    return QStringLiteral("%1교시").arg(row + 1);
}

QString WeekGridView::columnHeader(int column) const {
    return intl::formatDate(days_.value(column).date, QStringLiteral("M월 d일 (E)"));
}

QString WeekGridView::cellText(ui::GridCell cell) const {
    const WeekGridDay& day = days_.at(cell.column);
    if (day.isClosed())
        return day.closedLabel;
    return day.cells.value(cell.row).description();
}

QRect WeekGridView::cellRect(ui::GridCell cell) const {
    return cellArea(cell.row, cell.column).toAlignedRect();
}

void WeekGridView::pressCell(ui::GridCell cell) {
    if (cell.column < 0 || cell.column >= days_.size())
        return;
    const WeekGridDay& day = days_.at(cell.column);
    if (day.isClosed() || cell.row < 0 || cell.row >= day.cells.size())
        return;
    emit cellTapped(day.cells.at(cell.row));
}

}  // namespace quillory
