/*
 * Two dashboard cards showing this week's timetable, one built from the homeroom timetable and
 * class logs and one from the specialist timetable. Both build a stacked widget with loading,
 * empty and grid pages, wrap it in a DashboardCard with the same options, and open the class log
 * on the current week when the header or the grid is tapped. A state::Consumer calls refresh again
 * whenever a watched provider changes. Each refresh picks a page from the watched values and, when
 * there is something to show, rebuilds the whole TimetableWeekContent and hands it to the grid.
 */
#include "app/features/dashboard/widgets/weekly_timetable_card.h"

#include "app/core/router/page_paths.h"
#include "app/core/router/router_provider.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/data/models/semester_of_date.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_log/providers/day_status_provider.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/dashboard/widgets/timetable_week_view.h"
#include "app/shared/widgets/pastel_spinner.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quillory {

namespace {

// The page indices follow this order because buildParts inserts the pages in it.
enum WeekPage { weekLoadingPage, weekEmptyPage, weekGridPage };

using C = AppColorsExtension;

void openClassLog() {
    state::ProviderContainer& container = state::ProviderScope::container();
    // The week is selected before navigating, so the class log opens on the current week.
    selectCurrentWeek(container);
    container.read(routerProvider)->go(page_paths::classLog);
}

// Builds the pages before the card exists, so the delegating constructors can hand them to
// DashboardCard as its body. Parts is each card's own type, filled by brace initialisation with
// the stack and the grid.
template <typename Parts>
Parts buildParts(const QString& emptyText) {
    auto* pages = new QStackedWidget;
    auto* loading = new QWidget(pages);
    auto* loadingBox = new QVBoxLayout(loading);
    loadingBox->addWidget(new PastelSpinner(20, &AppColorsExtension::pastelLavender, loading), 0,
                          Qt::AlignCenter);
    pages->insertWidget(weekLoadingPage, loading);
    auto* empty = new QWidget(pages);
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(new GlyphLabel(ui::icons::schedule, 28, glyph_colors::tertiary, empty), 0,
                           Qt::AlignHCenter);
    auto* text = new QLabel(emptyText, empty);
    text->setAlignment(Qt::AlignCenter);
    ui::setTextColor(text, ui::TextColor::Secondary);
    emptyColumn->addWidget(text);
    emptyColumn->addStretch(1);
    pages->insertWidget(weekEmptyPage, empty);
    auto* grid = new TimetableWeekView(pages);
    // Any tap on the grid opens the class log; the grid is the connection's context, so the link
    // ends with it.
    QObject::connect(grid, &TimetableWeekView::tapped, grid, &openClassLog);
    pages->insertWidget(weekGridPage, grid);
    return {pages, grid};
}

// Both cards share these options; only their empty text and content differ.
DashboardCard::Options cardOptions(QWidget* body) {
    return {
        .title = QStringLiteral("주간 시간표"),
        .icon = ui::icons::schedule,
        .accentColor = &C::pastelLavender,
        .body = body,
        .onHeaderTap = &openClassLog,
        .expandBody = true,
    };
}

// A holiday or vacation fills its day with one block; other days show their periods.
std::optional<TimetableWeekBlock> dayBlock(const DayStatusInfo& status) {
    // A holiday with no name, or an empty one, reads "공휴일"; a vacation without a label reads "방학".
    if (status.status == DayStatus::holiday)
        return TimetableWeekBlock{&C::pastelPink, status.holidayName.value_or(QString()).isEmpty()
                                                      ? QStringLiteral("공휴일")
                                                      : *status.holidayName};
    if (status.status == DayStatus::vacation)
        return TimetableWeekBlock{&C::pastelBlue, status.label.value_or(QString()).isEmpty()
                                                      ? QStringLiteral("방학")
                                                      : *status.label};
    // Any other status leaves the day to its periods.
    return std::nullopt;
}

}  // namespace

WeeklyTimetableCard::WeeklyTimetableCard(QWidget* parent)
    : WeeklyTimetableCard(buildParts<Parts>(QStringLiteral("학급구성에서\n시간표를 입력해주세요")), parent) {}

WeeklyTimetableCard::WeeklyTimetableCard(Parts parts, QWidget* parent)
    : DashboardCard(cardOptions(parts.pages), parent), pages_(parts.pages), grid_(parts.grid) {
    // The consumer re-runs refresh on each change of a watched provider; the direct call sets the
    // first page.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void WeeklyTimetableCard::refresh() {
    const auto settings = consumer_->watch(semesterSettingsProvider);
    // Settings that are loading or failed count as absent, and the semester is then judged without
    // them.
    const std::optional<SemesterSettings> semesterSettings =
        settings.kind() == state::AsyncValue<std::optional<SemesterSettings>>::Kind::data ? *settings.value()
                                                                                          : std::nullopt;
    // A school week belongs to the semester of its Friday.
    const int semester = autoCurrentSemester(semesterSettings, semesterJudgeDateForWeek(currentWeekMonday()));
    const auto timetable = consumer_->watch(timetableForSemesterProvider(semester));
    // A failed timetable shows the empty page instead of spinning forever.
    if (timetable.hasError()) {
        pages_->setCurrentIndex(weekEmptyPage);
        return;
    }
    if (!timetable.hasValue()) {
        pages_->setCurrentIndex(weekLoadingPage);
        return;
    }
    // Logs that are loading or failed count as none, so the grid can show before they arrive.
    const QList<ClassLogEntry> logs = consumer_->watch(currentWeekClassLogsProvider).valueOr({});
    // The empty page needs both an empty timetable and no logs; logs alone are enough to fill the
    // grid.
    if (timetable.value()->isEmpty() && logs.isEmpty()) {
        pages_->setCurrentIndex(weekEmptyPage);
        return;
    }
    const QDate today = Clock::current().today();
    const QDate monday = shownWeekMonday(today);
    const HomeroomWeek week =
        buildHomeroomWeek(monday, consumer_->watch(homeroomMaxPeriodsProvider), *timetable.value(), logs);
    TimetableWeekContent content{.periods = week.periods, .todayColumn = todayColumn(today)};
    for (int weekday = 1; weekday <= 5; ++weekday) {
        // Weekday 1 is Monday, so weekday 3 looks up monday + 2, the Wednesday.
        const DayStatusInfo status = consumer_->watch(dayStatusProvider(monday.addDays(weekday - 1)));
        TimetableWeekColumn column{.block = dayBlock(status)};
        // A blocked day skips this loop and keeps no cells; paintEvent draws its block instead.
        for (int period = 1; !column.block && period <= week.periods; ++period) {
            const WeekCell cell = homeroomCell(week, weekday, period, status);
            const WeekNeighbours neighbours = homeroomNeighbours(week, weekday, period, status);
            // Each cell is compared with its neighbours so runs of equal lessons join into one
            // block.
            column.cells.append({cell, cell.sameAs(neighbours.above), cell.sameAs(neighbours.below)});
        }
        content.columns.append(column);
    }
    grid_->setContent(std::move(content));
    pages_->setCurrentIndex(weekGridPage);
}

SpecialistWeeklyTimetableCard::SpecialistWeeklyTimetableCard(QWidget* parent)
    : SpecialistWeeklyTimetableCard(buildParts<Parts>(QStringLiteral("전담설정에서\n시간표를 입력해주세요")),
                                    parent) {}

SpecialistWeeklyTimetableCard::SpecialistWeeklyTimetableCard(Parts parts, QWidget* parent)
    : DashboardCard(cardOptions(parts.pages), parent), pages_(parts.pages), grid_(parts.grid) {
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void SpecialistWeeklyTimetableCard::refresh() {
    // The specialist card takes today's semester, not the semester of the week's Friday.
    const int semester = consumer_->watch(todaySemesterProvider);
    const auto entries = consumer_->watch(specialistTimetableForSemesterProvider(semester));
    // An error and a loaded but empty list both show the empty page; only a list still loading
    // shows the spinner.
    if (entries.hasError() || (entries.hasValue() && entries.value()->isEmpty())) {
        pages_->setCurrentIndex(weekEmptyPage);
        return;
    }
    if (!entries.hasValue()) {
        pages_->setCurrentIndex(weekLoadingPage);
        return;
    }
    const int periods = consumer_->watch(specialistMaxPeriodsProvider);
    const SpecialistPlaces places = specialistPlaces(*entries.value(), periods);
    TimetableWeekContent content{.periods = periods, .todayColumn = todayColumn(Clock::current().today())};
    for (int weekday = 1; weekday <= 5; ++weekday) {
        TimetableWeekColumn column;
        for (int period = 1; period <= periods; ++period) {
            const SpecialistCell cell = specialistCell(places, weekday, period, periods);
            // A missing or empty subject becomes an empty cell.
            const bool filled = cell.subject && !cell.subject->isEmpty();
            column.cells.append({WeekCell{filled ? TimetableCellKind::subject : TimetableCellKind::empty,
                                          filled ? *cell.subject : QString()},
                                 cell.sameAsAbove, cell.sameAsBelow});
        }
        content.columns.append(column);
    }
    grid_->setContent(std::move(content));
    pages_->setCurrentIndex(weekGridPage);
}

}  // namespace quillory
