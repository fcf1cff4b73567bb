/*
 * Builds the upcoming-dates list from three watched providers. Each list is flattened to empty on
 * error or while it has no value. The lists are merged and filtered by collectUpcomingItems
 * against a window starting today. Every change reruns refresh, which rebuilds all rows. A row
 * shows a coloured dot for the item's kind, the short date and the title. A "+N개 더" note follows
 * when items exceed kShownRows.
 */
#include "app/shared/widgets/right_sidebar/upcoming_events_sidebar_section.h"

#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/right_sidebar/overflow_line.h"
#include "app/shared/widgets/right_sidebar/sidebar_parts.h"
#include "app/shared/widgets/right_sidebar/upcoming_items.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Each kind has its own pastel. The return after the switch is reached only by a value outside the
// enum, and gives blue.
QColor dotColor(UpcomingKind kind, const AppColorsExtension& colors) {
    switch (kind) {
        case UpcomingKind::event:
            return colors.pastelBlue;
        case UpcomingKind::schedule:
            return colors.pastelLavender;
        case UpcomingKind::schoolEvent:
            return colors.pastelYellow;
    }
    return colors.pastelBlue;
}

class KindDot : public QWidget {
public:
    // The fixed 8×8 size makes drawEllipse on rect() a circle.
    KindDot(UpcomingKind kind, QWidget* parent) : QWidget(parent), kind_(kind) { setFixedSize(8, 8); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The colour is looked up from the theme context on each paint rather than stored in the
        // widget.
        painter.setBrush(dotColor(kind_, AppColorsContext::colors(this)));
        painter.drawEllipse(rect());
    }

private:
    UpcomingKind kind_;
};

QWidget* itemRow(const UpcomingItem& item, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(8);
    layout->addWidget(new KindDot(item.kind, row), 0, Qt::AlignVCenter);
    const QString date = upcomingDateText(item.date);
    auto* when = new QLabel(date, row);
    ui::setTextRole(when, ui::TextRole::Caption);
    ui::setTextColor(when, ui::TextColor::Secondary);
    layout->addWidget(when);
    // Stretch 1 gives the title the row's spare width. The full title also goes in the tooltip.
    auto* title = new ElidedLabel(item.title, row);
    ui::setTextRole(title, ui::TextRole::BodySmall);
    title->setToolTip(item.title);
    layout->addWidget(title, 1);
    // Date and title are joined for screen readers, such as "3/9 (월) 학부모 상담".
    row->setAccessibleName(date + QLatin1Char(' ') + item.title);
    return row;
}

template <typename T>
QList<T> valueOrEmpty(const state::AsyncValue<QList<T>>& value) {
    return value.hasError() ? QList<T>() : value.value().value_or(QList<T>());
}

}  // namespace

UpcomingEventsSidebarSection::UpcomingEventsSidebarSection(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(sidebar_parts::heading(ui::icons::event, &AppColorsExtension::pastelBlue,
                                             QStringLiteral("다가오는 일정"), this));
    rows_ = new QVBoxLayout;
    rows_->setSpacing(0);
    layout->addLayout(rows_);
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void UpcomingEventsSidebarSection::refresh() {
    // Watching all three ties this refresh to each of them: a change in any one rebuilds the whole
    // list.
    const auto events = valueOrEmpty(consumer_->watch(upcomingLocalEventsProvider));
    const auto schedules = valueOrEmpty(consumer_->watch(upcomingLocalSchedulesProvider));
    const auto schoolEvents = valueOrEmpty(consumer_->watch(allSchoolEventsProvider));
    const QList<UpcomingItem> items = collectUpcomingItems(
        events, schedules, schoolEvents, UpcomingWindow::startingToday(Clock::current().now()));
    sidebar_parts::clear(rows_);
    // Failing or still-loading lists all end here too, so the section shows this note rather than
    // a spinner.
    if (items.isEmpty()) {
        rows_->addWidget(sidebar_parts::note(QStringLiteral("다가오는 일정 없음"), this));
        return;
    }
    for (const UpcomingItem& item : items.mid(0, kShownRows))
        rows_->addWidget(itemRow(item, this));
    // For example, 12 items show 7 rows and the note "+5개 더".
    const QString more = overflowLine(items.size(), kShownRows, QStringLiteral("개"));
    if (!more.isEmpty())
        rows_->addWidget(sidebar_parts::note(more, this));
}

}  // namespace quillory
