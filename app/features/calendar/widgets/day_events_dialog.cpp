/*
 * Shows one day's holiday, school events, local events and own schedules in a dialog that rebuilds
 * its rows whenever the providers it watches change. The constructor builds the fixed parts
 * (header, empty-state panel, scroll area and floating add button) and then calls refresh. Refresh
 * reads every provider through the Consumer, chooses between the empty panel and the scroll area,
 * and replaces the scrolled list with freshly built DayEntryTile rows. Edit, delete and add go
 * through LocalScheduleActions with the same provider container, and the dialog stays open while
 * they run.
 */
#include "app/features/calendar/widgets/day_events_dialog.h"

#include "app/core/utils/holiday_lookup.h"
#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/calendar/services/local_schedule_actions.h"
#include "app/features/calendar/utils/day_lists.h"
#include "app/features/calendar/widgets/day_dialog_parts.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/intl/korean_date_format.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quillory {

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 560;
// Diameter of the round add button, also used to place it in resizeEvent.
constexpr int kFab = 44;

// The round add button floating at the bottom right.
class AddScheduleFab : public QAbstractButton {
public:
    explicit AddScheduleFab(QWidget* parent) : QAbstractButton(parent) {
        setFixedSize(kFab, kFab);
        setToolTip(QStringLiteral("내 일정 추가"));
        setAccessibleName(QStringLiteral("내 일정 추가"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ui::ThemeColors& colors = ui::themeOf(this).colors;
        painter.setPen(ui::showsFocusRing(this) ? QPen(colors.primary, 2) : Qt::NoPen);
        painter.setBrush(colors.primaryFill);
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setFont(ui::iconFont(24));
        painter.setPen(colors.onFilledButton);
        painter.drawText(rect(), Qt::AlignCenter, QString(QChar(ui::icons::add)));
    }
};

// Reads an async list's current value, or an empty list when there is none yet, so refresh can
// build rows before every provider has a value.
template <typename T>
QList<T> listOr(const state::AsyncValue<QList<T>>& value) {
    return value.currentValue().value_or(QList<T>());
}

}  // namespace

QCoro::Task<> DayEventsDialog::show(QWidget* context, QDate date) {
    // The dialog carries no result; awaiting only keeps the task running until the dialog closes.
    auto shown = ui::showDialog(context, new DayEventsDialog(date));
    co_await shown;
}

DayEventsDialog::DayEventsDialog(QDate date, QWidget* parent)
    : ui::Dialog(QString(), parent), date_(date), container_(state::ProviderScope::container()) {
    const QString title = intl::formatDate(date, QStringLiteral("M월 d일 (E)"));
    setAccessibleName(title);
    setMaximumSize(kWidth, kHeight);
    contentLayout()->setSpacing(12);
    contentLayout()->addWidget(
        dayDialogHeader(this, ui::icons::eventNote, toneOf(&AppColorsExtension::pastelBlue), title));

    // The empty-state panel and the scroll area are both in the layout; refresh makes exactly one
    // of them visible.
    empty_ = new QWidget(this);
    auto* emptyColumn = new QVBoxLayout(empty_);
    emptyColumn->setContentsMargins(0, 24, 0, 56);
    emptyColumn->addWidget(new GlyphLabel(ui::icons::eventBusy, 40, glyph_colors::tertiary, empty_), 0,
                           Qt::AlignHCenter);
    auto* emptyText = new QLabel(QStringLiteral("등록된 일정이 없어요"), empty_);
    emptyText->setAlignment(Qt::AlignCenter);
    ui::setTextColor(emptyText, ui::TextColor::Secondary);
    emptyColumn->addWidget(emptyText);
    contentLayout()->addWidget(empty_);

    scroll_ = new ui::FittingScrollArea(this);
    contentLayout()->addWidget(scroll_, 1);

    // Not added to the layout, so it floats over the content; resizeEvent places it.
    auto* fab = new AddScheduleFab(this);
    connect(fab, &QAbstractButton::clicked, this, [this] { addSchedule(); });
    addButton_ = fab;

    // The Consumer is given refresh as its callback. It must exist before the first refresh,
    // because refresh reads every provider through it.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

QSize DayEventsDialog::sizeHint() const {
    // Width is fixed; height is the base hint clamped to 320–560, so a base of 200 gives 320 and a
    // base of 700 gives 560.
    return {kWidth, std::min(kHeight, std::max(320, ui::Dialog::sizeHint().height()))};
}

bool DayEventsDialog::showsEmptyState() const {
    // isVisibleTo checks the panel relative to this dialog, so it answers from refresh's choice
    // even before the dialog is shown.
    return empty_->isVisibleTo(this);
}

QStringList DayEventsDialog::rowTitles() const {
    QStringList titles;
    if (!list_)
        return titles;
    // Direct children only, in creation order, which matches the layout's top-to-bottom order; the
    // titles come from the accessible names that setTitle sets.
    for (const DayEntryTile* tile : list_->findChildren<DayEntryTile*>(Qt::FindDirectChildrenOnly))
        titles.append(tile->accessibleName());
    return titles;
}

void DayEventsDialog::resizeEvent(QResizeEvent* event) {
    ui::Dialog::resizeEvent(event);
    // Kept 20 px in from the bottom-right corner on every resize; raise keeps it stacked above the
    // scroll area it covers.
    addButton_->move(width() - kFab - 20, height() - kFab - 20);
    addButton_->raise();
}

void DayEventsDialog::refresh() {
    // First day of the date's month, the key for the month-parameterised providers.
    const QDate month(date_.year(), date_.month(), 1);
    const QList<CalendarEvent> localEvents = listOr(consumer_->watch(localEventsForMonthProvider));
    const QList<LocalSchedule> schedules = listOr(consumer_->watch(localSchedulesForMonthProvider));
    const QList<CustomHoliday> holidays = listOr(consumer_->watch(customHolidaysForMonthProvider(month)));
    // The month's school events are narrowed to the ones eventsCovering keeps for this date.
    const QList<SchoolEvent> events =
        eventsCovering(date_, listOr(consumer_->watch(schoolEventsForMonthProvider(month))));
    const std::optional<QString> holiday = holidayNameMerged(date_, holidays);
    const QList<DayEventEntry> entries = dayEntries(date_, localEvents, schedules);

    // Empty only when there is no holiday, no school event and no local entry.
    const bool empty = !holiday && events.isEmpty() && entries.isEmpty();
    empty_->setVisible(empty);
    scroll_->setVisible(!empty);

    // A new parentless list on every refresh; makeScrollPage hands it to the scroll area.
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 32);
    rows->setSpacing(8);
    if (holiday) {
        auto* tile = new DayEntryTile(toneOf(&AppColorsExtension::pastelPink), 1.0, list);
        tile->setTitle(*holiday);
        tile->addBadge(QStringLiteral("공휴일"));
        rows->addWidget(tile);
    }
    for (const SchoolEvent& event : events) {
        auto* tile = new DayEntryTile(toneOf(&AppColorsExtension::pastelPeach), 1.0, list);
        tile->setTitle(event.title);
        tile->addBadge(event.category);
        const QString memo = event.memo.value_or(QString()).trimmed();
        if (!memo.isEmpty())
            tile->addLine(memo, 0, 3);
        rows->addWidget(tile);
    }
    for (const DayEventEntry& entry : entries) {
        // Own schedules get the lavender tone, the "내 일정" badge, and edit and delete buttons.
        // Other local events get blue and "이벤트", with no buttons.
        const bool own = entry.kind == DayEventEntry::Kind::schedule;
        auto* tile = new DayEntryTile(
            toneOf(own ? &AppColorsExtension::pastelLavender : &AppColorsExtension::pastelBlue), 1.0, list);
        tile->setTitle(entry.event.title);
        tile->addBadge(own ? QStringLiteral("내 일정") : QStringLiteral("이벤트"));
        tile->addLine(entryTimeText(entry.event), ui::icons::schedule);
        const QString location = entry.event.location.value_or(QString()).trimmed();
        if (!location.isEmpty())
            tile->addLine(location, ui::icons::place);
        const QString description = entry.event.description.value_or(QString()).trimmed();
        if (!description.isEmpty())
            tile->addLine(description, 0, 3);
        if (own) {
            // The schedule is copied out of the entry, so the lambdas hold their own value
            // independent of this refresh's lists.
            const LocalSchedule schedule = *entry.schedule;
            tile->addAction(ui::icons::edit, QStringLiteral("수정"), [this, schedule] {
                // The dialog stays open while the editor runs; saved changes reach it through the
                // providers the Consumer watches.
                LocalScheduleActions::openEditor(this, container_, date_, schedule);
            });
            tile->addAction(ui::icons::deleteOutline, QStringLiteral("삭제"),
                            [this, schedule] { LocalScheduleActions::remove(this, container_, schedule); });
        }
        rows->addWidget(tile);
    }
    rows->addStretch(1);
    ui::makeScrollPage(scroll_, list);  // the old rows go with the old list
    // list_ points at the list now shown, so rowTitles reads the current rows.
    list_ = list;
}

void DayEventsDialog::addSchedule() {
    // Opens the editor with no schedule, for this dialog's date.
    LocalScheduleActions::openEditor(this, container_, date_);
}

}  // namespace quillory
