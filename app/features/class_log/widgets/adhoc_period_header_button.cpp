/*
 * Adds one extra period row to the selected week only, from a small header button. The refresh
 * method watches the selected week, the rows already added for this grid kind, the week's logs and
 * timetable, and the status of the five weekdays. From these it works out the next period number,
 * then shows or hides itself and sets its label. The consumer reruns refresh when a watched value
 * changes, so next_ follows the latest data. A click stores that period, paired with the week's
 * Monday, in the added-rows state for this grid kind.
 */
#include "app/features/class_log/widgets/adhoc_period_header_button.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/data/providers/class_log_providers.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_log/providers/adhoc_rows_provider.h"
#include "app/features/class_log/providers/day_status_provider.h"
#include "app/features/class_log/providers/specialist_class_log_providers.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

namespace quillory {

namespace {

// Only a holiday or vacation status closes a day; any other status leaves it open.
bool isClosed(const DayStatusInfo& day) {
    return day.status == DayStatus::holiday || day.status == DayStatus::vacation;
}

}  // namespace

AdhocPeriodHeaderButton::AdhocPeriodHeaderButton(AdhocGridKind kind, QWidget* parent)
    : QPushButton(parent), kind_(kind) {
    setObjectName(QStringLiteral("adhoc-period-add-button"));
    setProperty("variant", QStringLiteral("text"));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, &AdhocPeriodHeaderButton::addRow);
    // The consumer is parented to the button and reruns refresh on changes; it must exist before
    // the refresh below, which reads everything through it.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void AdhocPeriodHeaderButton::setCompact(bool compact) {
    // An unchanged form skips the refresh, so repeated calls with the same value do no work.
    if (compact_ == compact)
        return;
    compact_ = compact;
    refresh();
}

// Gives the rows the grid shows for the week before any ad hoc additions, or nullopt while the
// data it needs is not loaded. Homeroom grids count from that week's logs and the class's
// effective maximum periods; other kinds count from the periods of that week's specialist logs and
// the specialist maximum.
std::optional<int> AdhocPeriodHeaderButton::baseRowCount(const QDateTime& monday) {
    if (kind_ == AdhocGridKind::homeroom) {
        const std::optional<ClassInfo> info =
            consumer_->watch(classInfoProvider).value().value_or(std::nullopt);
        // A nullopt here makes refresh hide the button while the class or timetable is still
        // loading.
        if (!info || !consumer_->watch(timetableProvider).value())
            return std::nullopt;
        const QList<ClassLogEntry> logs =
            consumer_->watch(classLogsForWeekProvider).value().value_or(QList<ClassLogEntry>());
        return homeroomGridRowCount(homeroomLogsInWeek(logs, monday), info->effectiveMaxPeriods());
    }
    if (!consumer_->watch(specialistTimetableProvider).value())
        return std::nullopt;
    QList<int> periods;
    const QList<SpecialistClassLogEntry> logs = consumer_->watch(specialistClassLogsForWeekProvider)
                                                    .value()
                                                    .value_or(QList<SpecialistClassLogEntry>());
    for (const SpecialistClassLogEntry& entry : logsInWeek(logs, monday))
        periods.append(entry.period);
    return specialistGridRowCount(periods, consumer_->watch(specialistMaxPeriodsProvider));
}

void AdhocPeriodHeaderButton::refresh() {
    const QDateTime monday = consumer_->watch(selectedWeekProvider);
    const std::optional<AdhocRows> added = consumer_->watch(adhocAddedRowsProvider(kind_));
    const std::optional<int> base = baseRowCount(monday);
    // Starts true and ANDs in the five days from Monday, so the week counts as closed only when
    // every weekday is a holiday or vacation; one open Wednesday makes it false.
    bool closed = true;
    for (int offset = 0; offset < 5; ++offset)
        closed = closed && isClosed(consumer_->watch(dayStatusProvider(monday.date().addDays(offset))));
    // With no base count next_ stays empty. Otherwise nextAdhocPeriod decides from the base count,
    // the rows already added for this week and the closed flag.
    next_ = base ? nextAdhocPeriod(*base, addedRowsForWeek(added, monday), closed) : std::nullopt;
    setVisible(next_.has_value());
    if (!next_)
        return;
    const QColor accent = AppColorsContext::colors(this).accent;
    const QString tip = QStringLiteral("%1교시 추가 (이번 주만)").arg(*next_);
    setToolTip(tip);
    setAccessibleName(QStringLiteral("%1교시를 이번 주에만 추가").arg(*next_));
    // The compact form drops the text for an icon in the accent colour; the tooltip and accessible
    // name still carry the period number.
    if (compact_) {
        setText(QString());
        setIcon(ui::glyphIcon(ui::icons::playlistAdd, accent, 22));
    } else {
        setIcon(QIcon());
        setText(QStringLiteral("+ %1교시").arg(*next_));
    }
    // Set on each refresh, so the text colour follows a theme change.
    setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600;").arg(ui::themeOf(this).colors.primaryText.name()));
}

void AdhocPeriodHeaderButton::addRow() {
    // Guards a click that arrives after refresh has cleared next_.
    if (!next_)
        return;
    // read, not watch: the click itself subscribes to nothing.
    const QDateTime monday = consumer_->read(selectedWeekProvider);
    // refresh watches this provider, so the new state recomputes next_ and the label for the
    // following period.
    consumer_->read(adhocAddedRowsProvider(kind_).notifier).setState(AdhocRows{*next_, monday});
}

}  // namespace quillory
