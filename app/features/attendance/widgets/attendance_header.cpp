/*
 * Builds the page top as a column holding the month bar and a notice label, then keeps the notice
 * in step with shared state. The Consumer calls refresh whenever a watched provider changes.
 * refresh watches the selected month and that month's custom holidays, then shows the
 * holiday-table notice only when holidayTableNotice returns one for the year.
 */
#include "app/features/attendance/widgets/attendance_header.h"

#include "app/core/utils/holiday_lookup.h"
#include "app/features/attendance/providers/attendance_month_providers.h"
#include "app/features/attendance/widgets/attendance_top_bar.h"
#include "app/features/class_management/providers/school_event_providers.h"
#include "platform/state/consumer.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quillory {

AttendanceHeader::AttendanceHeader(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    topBar_ = new AttendanceTopBar(this);
    column->addWidget(topBar_);
    notice_ = new QLabel(this);
    notice_->setTextFormat(Qt::PlainText);
    notice_->setWordWrap(true);
    notice_->setContentsMargins(16, 8, 16, 0);
    ui::setTextRole(notice_, ui::TextRole::Caption);
    ui::setTextColor(notice_, ui::TextColor::Secondary);
    column->addWidget(notice_);
    // The consumer must exist before the first refresh, since refresh watches through it. The
    // direct call fills the notice for the first time.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void AttendanceHeader::refresh() {
    const AttendanceMonthSelection selected = consumer_->watch(selectedAttendanceMonthProvider);
    // The result is unused. The watch keeps the month's custom holidays loaded and reruns refresh
    // when they change.
    consumer_->watch(customHolidaysForMonthProvider(QDate(selected.year(), selected.month(), 1)));
    const std::optional<QString> notice = holidayTableNotice(selected.year());
    notice_->setText(notice.value_or(QString()));
    // An empty notice hides the label, so it takes no room under the bar.
    notice_->setVisible(notice.has_value());
}

}  // namespace quillory
