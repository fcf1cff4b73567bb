/*
 * Builds the specialist class log's header row and keeps it on the selected week. The buttons
 * write selectedWeekProvider, and the Consumer then calls refresh. refresh reads the Monday, sets
 * the week label and calls arrange, and a resize calls arrange too. arrange decides the layout
 * from the header's own width against kNarrow and kVeryNarrow.
 */
#include "app/features/class_log/view/specialist_class_log_header.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/class_log/widgets/adhoc_period_header_button.h"
#include "app/features/class_log/widgets/week_range_label.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/core/clock.h"
#include "platform/intl/calendar_days.h"
#include "platform/intl/korean_date_format.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quillory {

SpecialistClassLogHeader::SpecialistClassLogHeader(QWidget* parent)
    : QWidget(parent), container_(state::ProviderScope::container()) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    row_ = new QHBoxLayout(this);
    row_->setSpacing(4);
    titleIcon_ = new GlyphLabel(ui::icons::school, 28, &AppColorsExtension::pastelLavender, this);
    title_ = new QLabel(QStringLiteral("전담 수업일지"), this);
    ui::setTextRole(title_, ui::TextRole::Title);
    thisWeek_ = new QPushButton(QStringLiteral("이번 주"), this);
    thisWeek_->setProperty("variant", QStringLiteral("text"));
    thisWeek_->setIcon(ui::glyphIcon(ui::icons::today, colors.accent, 18));
    previous_ = new ui::IconButton(ui::icons::chevronLeft, QStringLiteral("이전 주"), this);
    weekLabel_ = new WeekRangeLabel(this);
    next_ = new ui::IconButton(ui::icons::chevronRight, QStringLiteral("다음 주"), this);
    adhoc_ = new AdhocPeriodHeaderButton(AdhocGridKind::specialist, this);

    // The two addSpacing calls create items 1 and 3 of row_, and arrange resizes them by those
    // indexes. Adding or moving anything in front of them shifts the indexes.
    row_->addWidget(titleIcon_);
    row_->addSpacing(12);
    row_->addWidget(title_);
    row_->addSpacing(24);
    row_->addWidget(thisWeek_);
    row_->addStretch(1);
    row_->addWidget(previous_);
    row_->addWidget(weekLabel_);
    row_->addWidget(next_);
    row_->addStretch(1);
    row_->addWidget(adhoc_);

    connect(thisWeek_, &QPushButton::clicked, this, [this] { selectCurrentWeek(container_); });
    connect(previous_, &QToolButton::clicked, this, [this] { step(-7); });
    connect(next_, &QToolButton::clicked, this, [this] { step(7); });

    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

// Writes the shifted date to selectedWeekProvider instead of to monday_. The new week returns
// through refresh, and ±7 days keeps it a Monday.
void SpecialistClassLogHeader::step(int days) {
    container_.read(selectedWeekProvider.notifier)
        .setState(intl::localMidnight(monday_.date().addDays(days)));
}

void SpecialistClassLogHeader::refresh() {
    monday_ = consumer_->watch(selectedWeekProvider);
    const QDate monday = monday_.date();
    const QDate friday = monday.addDays(4);
    currentWeek_ = monday == intl::mondayOf(Clock::current().today());
    // The short form keeps the spaced " ~ " and Friday's weekday, for example "3/3 ~ 3/7 (금)".
    weekLabel_->setLabels(intl::formatDate(monday, QStringLiteral("M월 d일")) + QStringLiteral(" ~ ") +
                              intl::formatDate(friday, QStringLiteral("M월 d일 (E)")),
                          intl::formatDate(monday, QStringLiteral("M/d")) + QStringLiteral(" ~ ") +
                              intl::formatDate(friday, QStringLiteral("M/d (E)")));
    arrange();
}

void SpecialistClassLogHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void SpecialistClassLogHeader::arrange() {
    // For example, at 500 px the header is narrow but not very narrow. That gives 16 px padding,
    // the icon shown, the title hidden, and spacers of 8 and 0 px.
    const bool narrow = width() < kNarrow;
    const bool veryNarrow = width() < kVeryNarrow;
    const int padding = veryNarrow ? 8 : 16;
    row_->setContentsMargins(padding, padding / 2, padding, padding / 2);
    titleIcon_->setVisible(!veryNarrow);
    title_->setVisible(!narrow);
    // The spacings beside the title: 12 and 24 px wide, 8 px after the icon alone when narrow.
    row_->itemAt(1)->spacerItem()->changeSize(narrow ? (veryNarrow ? 0 : 8) : 12, 0);
    row_->itemAt(3)->spacerItem()->changeSize(narrow ? 0 : 24, 0);
    // changeSize alone does not update the layout. invalidate makes the row recompute its geometry
    // with the new spacer sizes.
    row_->invalidate();
    // There is no icon form of "이번 주" here, so in a narrow header it is gone altogether.
    thisWeek_->setVisible(!currentWeek_ && !narrow);
    weekLabel_->setForceShort(veryNarrow);
    weekLabel_->setDense(veryNarrow);
    adhoc_->setCompact(narrow);
}

}  // namespace quillory
