/*
 * Builds the card of school events and school-chosen holidays: two add buttons, then two groups,
 * each a header with a count above a list box. A Consumer watches the all-events and all-holidays
 * providers and calls refresh on each change, and opening the card calls refresh again. refresh
 * always updates the summary and the two counts, but rebuilds the tiles through showList only
 * while the card is open. Each tile's edit and delete requests go to the quick event actions,
 * which report only failures.
 */
#include "app/features/class_management/widgets/school_event_section.h"

#include "app/core/utils/error_text.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/features/class_management/services/quick_event_add_actions.h"
#include "app/features/class_management/widgets/discard_items.h"
#include "app/features/class_management/widgets/school_event_tiles.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/icons.h"
#include "platform/ui/spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace quillory {

namespace {

using Report = QuickEventAddActions::Report;

// One group's entries by date: a spinner while loading, the failure, the empty line, or a tile each.
template <typename T>
void showList(QVBoxLayout* list, const state::AsyncValue<QList<T>>& value, const QString& emptyText,
              const std::function<QWidget*(const T&)>& tile) {
    // Clears the old tiles first, so each call rebuilds the group from scratch instead of adding
    // to it.
    discardItems(list);
    QWidget* parent = list->parentWidget();
    // An error is checked before the value, so a failed query shows the failure line even if it
    // holds an older list.
    if (value.hasError()) {
        QLabel* failure = setupLabel(QStringLiteral("로드 실패: ") + errorText(value.error()),
                                     ui::TextRole::BodySmall, ui::TextColor::Error, parent);
        failure->setWordWrap(true);
        list->addWidget(failure);
        return;
    }
    // No error and no value yet means the query is still loading.
    if (!value.value()) {
        list->addWidget(new ui::Spinner(20, parent), 0, Qt::AlignHCenter);
        return;
    }
    QList<T> sorted = *value.value();
    // A stable sort keeps records that share a date in the order the provider gave them.
    std::stable_sort(sorted.begin(), sorted.end(), [](const T& a, const T& b) { return a.date < b.date; });
    // The empty hint stands alone here, because the loop below then adds nothing.
    if (sorted.isEmpty())
        list->addWidget(emptyHint(emptyText, parent));
    for (const T& record : sorted)
        list->addWidget(tile(record));
}

}  // namespace

SchoolEventSection::SchoolEventSection(QWidget* parent)
    : ui::CollapsibleCard(QStringLiteral("행사 설정 & 공휴일 지정"), parent),
      container_(state::ProviderScope::container()) {
    header()->addLeading(new GlyphLabel(ui::icons::event, 18, &AppColorsExtension::pastelPeach, this));
    QVBoxLayout* body = bodyLayout();
    body->setSpacing(6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* addEvent = new AddButton(QStringLiteral("행사 추가"), this);
    auto* addHoliday = new AddButton(QStringLiteral("공휴일 추가"), this);
    buttons->addWidget(addEvent);
    buttons->addWidget(addHoliday);
    body->addLayout(buttons);

    // Hands the new header and list back through reference parameters, so one helper fills both
    // pairs of members. The list sits in its own plain widget so discardItems can empty it without
    // touching the header.
    const auto group = [this, body](GroupHeader*& header, QVBoxLayout*& list, const QString& title) {
        header = new GroupHeader(title, 0, this);
        body->addWidget(header);
        auto* box = new QWidget(this);
        list = new QVBoxLayout(box);
        list->setContentsMargins(0, 0, 0, 0);
        list->setSpacing(2);
        body->addWidget(box);
    };
    group(eventsHeader_, events_, QStringLiteral("행사"));
    group(holidaysHeader_, holidays_, QStringLiteral("학교 지정 공휴일"));

    connect(addEvent, &QPushButton::clicked, this, [this] {
        // New events and holidays start on today's date as the Clock reports it.
        QuickEventAddActions::openAddEvent(this, container_, Clock::current().today(), Report::failuresOnly);
    });
    connect(addHoliday, &QPushButton::clicked, this, [this] {
        QuickEventAddActions::openAddHoliday(this, container_, Clock::current().today(),
                                             Report::failuresOnly);
    });

    // The callback runs refresh whenever anything refresh watched changes.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    // Opening the card rebuilds the tiles, which refresh skipped while it was folded.
    connect(this, &CollapsibleCard::expandedChanged, this, [this](bool expanded) {
        if (expanded)
            refresh();
    });
    refresh();
}

void SchoolEventSection::refresh() {
    const state::AsyncValue<QList<SchoolEvent>> events = consumer_->watch(allSchoolEventsProvider);
    const state::AsyncValue<QList<CustomHoliday>> holidays = consumer_->watch(allCustomHolidaysProvider);
    // An error or a query still loading counts as 0, so the summary shows "행사 0" rather than
    // failing.
    const int eventCount = events.hasError() ? 0 : events.value().value_or(QList<SchoolEvent>()).size();
    const int holidayCount =
        holidays.hasError() ? 0 : holidays.value().value_or(QList<CustomHoliday>()).size();
    setSummary(QStringLiteral("행사 %1 · 공휴일 %2").arg(eventCount).arg(holidayCount));
    eventsHeader_->setCount(eventCount);
    holidaysHeader_->setCount(holidayCount);
    // A folded card needs only its counts: a year's tiles would hold up the page's first frame. They are
    // built when the card opens.
    if (!isExpanded())
        return;
    showList<SchoolEvent>(
        events_, events, QStringLiteral("아직 등록된 행사가 없어요"), [this](const SchoolEvent& event) {
            auto* tile = new EventTile(event);
            // The event is captured by value, so the handler keeps its own record after a later
            // refresh replaces the tile.
            connect(tile, &CalendarItemTile::editRequested, this, [this, event] {
                QuickEventAddActions::openEditEvent(this, container_, event, Report::failuresOnly);
            });
            connect(tile, &CalendarItemTile::deleteRequested, this, [this, event] {
                QuickEventAddActions::deleteEvent(this, container_, event, Report::failuresOnly);
            });
            return tile;
        });
    showList<CustomHoliday>(
        holidays_, holidays, QStringLiteral("등록된 공휴일이 없어요"), [this](const CustomHoliday& holiday) {
            auto* tile = new HolidayTile(holiday);
            // Holiday tiles are built without an edit button, so only the delete request is wired.
            connect(tile, &CalendarItemTile::deleteRequested, this, [this, holiday] {
                QuickEventAddActions::deleteHoliday(this, container_, holiday, Report::failuresOnly);
            });
            return tile;
        });
}

}  // namespace quillory
