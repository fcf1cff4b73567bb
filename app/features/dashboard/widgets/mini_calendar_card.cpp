/*
 * Puts a MonthGridView in a dashboard card and draws each of its days through a
 * MiniCalendarCellPainter. The card owns that painter and gives it a fresh MiniMonthData on every
 * refresh. refresh reads the focused month and the selected date, replaces the grid's model only
 * when the month or today has changed, then passes in the day counts, holidays and school events
 * and asks the grid to redraw. The grid's signals write back to focusedMonthProvider and
 * selectedDateProvider, so paging or tapping here also moves the shared calendar state; the
 * resulting provider change brings refresh around again.
 */
#include "app/features/dashboard/widgets/mini_calendar_card.h"

#include "app/core/router/page_paths.h"
#include "app/core/router/router_provider.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/local_days.h"
#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/calendar/widgets/day_events_dialog.h"
#include "app/features/calendar/widgets/month_grid_view.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QPainter>
#include <QPointer>

namespace quillory {

namespace {

constexpr int kWeekdayRowHeight = 22;
constexpr double kWeekdayRuleOpacity = 0.5;

// A list only when it belongs to the shown month; nothing while it loads or failed.
template <typename T>
QList<T> currentList(const state::AsyncValue<QList<T>>& value) {
    // Only the data state counts. A list that is loading, even with a stale value, or that failed
    // gives an empty list, so the previous month's dots never appear on a newly shown month.
    return value.kind() == state::AsyncValue<QList<T>>::Kind::data ? value.currentValue().value_or(QList<T>())
                                                                   : QList<T>();
}

// A fixed dark ink, independent of the theme, used on the fully opaque mint fill of the selected
// day for both the number and its dots.
const QColor kInkOnSelectedDay(0xFF202124);
constexpr double kTodayFillOpacity = 0.25;
constexpr double kOutsideOpacity = 0.4;

// Holiday and Sunday share pink. Ordinary days break out of the switch to textPrimary.
QColor stateTone(const MiniDayCell& cell, const AppColorsExtension& colors) {
    switch (miniNumberColor(cell)) {
        case MiniNumberColor::outside:
            return ui::withAlpha(colors.textSecondary, kOutsideOpacity);
        case MiniNumberColor::selected:
            return kInkOnSelectedDay;
        case MiniNumberColor::holiday:
        case MiniNumberColor::sunday:
            return colors.pastelPink;
        case MiniNumberColor::schoolEvent:
            return colors.pastelPeach;
        case MiniNumberColor::saturday:
            return colors.pastelBlue;
        case MiniNumberColor::ordinary:
            break;
    }
    return colors.textPrimary;
}

}  // namespace

void MiniCalendarCellPainter::paintDay(QPainter& painter, const QRectF& rect, const MonthGridDay& day, bool,
                                       int, const QWidget* view) const {
    const AppColorsExtension& colors = AppColorsContext::colors(view);
    const MiniDayCell cell = cellFor(day.date);
    // The square is the smallest of the cell's width, the cell's height and 34, less 2. For a
    // 48×40 cell this gives 34 − 2 = 32, centred in the cell.
    const double side = std::min({rect.width(), rect.height(), 34.0}) - 2;
    const QRectF square(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    // The card's surface, or the day's fill over it.
    QColor under = colors.surface;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (cell.isSelected || cell.isToday) {
        const QColor fill =
            cell.isSelected ? colors.pastelMint : ui::withAlpha(colors.pastelMint, kTodayFillOpacity);
        // The today fill is translucent, so it is blended over the surface to get the real
        // background. The selected fill is opaque and simply replaces it.
        under = ui::composite(fill, under);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(square, 8, 8);
    }
    QFont number = ui::themeOf(view).font(ui::TextRole::Label);
    number.setBold(cell.isSelected || cell.isToday);
    painter.setFont(number);
    // A neighbouring month's day stays faint: it takes no tap. The month's own days keep their state's hue,
    // darkened or lightened just enough to be read.
    const QColor tone = stateTone(cell, colors);
    // Days outside the month keep their faint tone unchanged; the others are adjusted for contrast
    // against under.
    painter.setPen(cell.isOutside ? tone : ui::readableOn(tone, under));
    const double dotRow = 4;
    // The bottom dotRow + 2 = 6 pixels of the square are kept for the dots, which start at the
    // bottom edge of the number's box.
    const QRectF numberRect = square.adjusted(0, 0, 0, -dotRow - 2);
    painter.drawText(numberRect, Qt::AlignCenter, QString::number(day.date.day()));
    if (!cell.isOutside) {
        QList<QColor> dots;
        if (cell.counts.localEvents > 0)
            dots.append(cell.isSelected ? kInkOnSelectedDay : colors.pastelBlue);
        if (cell.counts.schedules > 0)
            dots.append(cell.isSelected ? kInkOnSelectedDay : colors.pastelLavender);
        const double dot = 3;
        const double gap = 3;
        // Centres the row of dots. Two dots span 3 + 3 + 3 = 9, so they start 4.5 left of centre;
        // a single dot starts 1.5 left. With no dots, x is unused because the loop draws nothing.
        double x = square.center().x() - (dots.size() * dot + (dots.size() - 1) * gap) / 2;
        const double y = numberRect.bottom();
        painter.setPen(Qt::NoPen);
        for (const QColor& color : dots) {
            painter.setBrush(color);
            painter.drawEllipse(QRectF(x, y, dot, dot));
            x += dot + gap;
        }
    }
    painter.restore();
}

// Joins only the states that are present, for example "휴일, 일정". A plain day gives an empty string.
QString MiniCalendarCellPainter::describeDay(const MonthGridDay& day) const {
    const MiniDayCell cell = cellFor(day.date);
    QStringList parts;
    if (cell.isHoliday)
        parts.append(QStringLiteral("휴일"));
    if (cell.hasSchoolEvent)
        parts.append(QStringLiteral("학교 행사"));
    if (cell.counts.localEvents > 0)
        parts.append(QStringLiteral("일정"));
    if (cell.counts.schedules > 0)
        parts.append(QStringLiteral("내 일정"));
    return parts.join(QStringLiteral(", "));
}

// Delegates so the grid exists before the base class needs it as the body, and so it can be kept
// in grid_.
MiniCalendarCard::MiniCalendarCard(QWidget* parent) : MiniCalendarCard(new MonthGridView, parent) {}

MiniCalendarCard::MiniCalendarCard(MonthGridView* grid, QWidget* parent)
    : DashboardCard(
          Options{
              .title = QStringLiteral("캘린더"),
              .icon = ui::icons::calendarMonth,
              .accentColor = &AppColorsExtension::pastelBlue,
              .body = grid,
              .onHeaderTap =
                  [] { state::ProviderScope::container().read(routerProvider)->go(page_paths::calendar); },
              .expandBody = true,
          },
          parent),
      grid_(grid),
      painter_(std::make_unique<MiniCalendarCellPainter>()) {
    // The grid receives a raw pointer, while the card keeps ownership through painter_; the
    // destructor clears it.
    grid_->setCellPainter(painter_.get());
    grid_->setWeekdayRow(kWeekdayRowHeight, kWeekdayRuleOpacity);
    connect(grid_, &MonthGridView::monthChangeRequested, this, [this](const QDate& month) {
        // Paging stores the new month as local midnight in the shared provider. The grid's model
        // changes only when the resulting refresh runs.
        consumer_->read(focusedMonthProvider.notifier).setState(localMidnight(month));
    });
    // openDay is a coroutine; the returned task is not kept, and the dialog runs on its own.
    connect(grid_, &MonthGridView::dayTapped, this, [this](const QDate& day) { openDay(day); });
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

MiniCalendarCard::~MiniCalendarCard() {
    // The grid is a child and goes after this; it must not draw with a painter that is gone.
    grid_->setCellPainter(nullptr);
}

MiniDayCell MiniCalendarCard::cellFor(const QDate& day) const {
    return painter_->cellFor(day);
}

void MiniCalendarCard::refresh() {
    const QDate month = consumer_->watch(focusedMonthProvider).date();
    const QDate selected = consumer_->watch(selectedDateProvider).date();
    const MonthGridModel model(month, Clock::current().today());
    // The model is replaced only when the month or today differs, rather than on every provider
    // change.
    if (model.month() != grid_->model().month() || model.today() != grid_->model().today())
        grid_->setModel(model);
    grid_->setSelectedDate(selected);
    // The month is read back from the grid, and the holiday and school-event providers are then
    // watched for that month.
    const QDate shown = grid_->model().month();
    painter_->setData(MiniMonthData{
        .month = shown,
        .selected = selected,
        .today = model.today(),
        .counts = countDayBadges(currentList(consumer_->watch(localEventsForMonthProvider)),
                                 currentList(consumer_->watch(localSchedulesForMonthProvider))),
        .holidays = currentList(consumer_->watch(customHolidaysForMonthProvider(shown))),
        .events = currentList(consumer_->watch(schoolEventsForMonthProvider(shown))),
    });
    // The grid is told to redraw with the painter's new data.
    grid_->contentChanged();
}

QCoro::Task<> MiniCalendarCard::openDay(QDate day) {
    // The grid reports only days of the shown month.
    consumer_->read(selectedDateProvider.notifier).setState(localMidnight(day));
    auto showing = DayEventsDialog::show(this, day);
    co_await showing;
}

}  // namespace quillory
