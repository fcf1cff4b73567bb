/*
 * Builds the homeroom class log's header row and keeps it on the selected week. The constructor
 * creates every widget in one horizontal row and wires the buttons, and the Consumer calls refresh
 * whenever a watched value changes. refresh reads the selected Monday, rebuilds the week label and
 * calls arrange, and a resize calls arrange again. The week buttons never set monday_ themselves:
 * they write selectedWeekProvider, and the new week comes back through refresh. arrange picks,
 * from the header's and the window's widths, which form of each button is shown.
 */
#include "app/features/class_log/view/class_log_header.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/class_log/utils/class_log_header_layout.h"
#include "app/features/class_log/utils/quick_add_initial_date.h"
#include "app/features/class_log/widgets/adhoc_period_header_button.h"
#include "app/features/class_log/widgets/week_range_label.h"
#include "app/features/class_management/widgets/quick_event_add_row.h"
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

namespace {

// Builds each of the two text buttons, "이번 주" and the PDF export, with its own 18 px icon colour.
// The button is parented, so Qt deletes it with the header.
QPushButton* textButton(const QString& text, char16_t glyph, const QColor& color, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setProperty("variant", QStringLiteral("text"));
    button->setIcon(ui::glyphIcon(glyph, color, 18));
    return button;
}

}  // namespace

// The "이번 주" and PDF actions each exist twice, as a text button and as an icon button, so that
// arrange can show one form or the other by width.
ClassLogHeader::ClassLogHeader(QWidget* parent)
    : QWidget(parent), container_(state::ProviderScope::container()) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    row_ = new QHBoxLayout(this);
    row_->setSpacing(4);
    titleIcon_ = new GlyphLabel(ui::icons::editNote, 28, &AppColorsExtension::pastelLavender, this);
    title_ = new QLabel(QStringLiteral("수업일지"), this);
    ui::setTextRole(title_, ui::TextRole::Title);
    thisWeek_ = textButton(QStringLiteral("이번 주"), ui::icons::today, colors.accent, this);
    thisWeekIcon_ = new ui::IconButton(ui::icons::today, QStringLiteral("이번 주"), this);
    previous_ = new ui::IconButton(ui::icons::chevronLeft, QStringLiteral("이전 주"), this);
    weekLabel_ = new WeekRangeLabel(this);
    next_ = new ui::IconButton(ui::icons::chevronRight, QStringLiteral("다음 주"), this);
    adhoc_ = new AdhocPeriodHeaderButton(AdhocGridKind::homeroom, this);
    pdf_ = textButton(QStringLiteral("pdf 내보내기"), ui::icons::pictureAsPdf, colors.pastelPink, this);
    pdfIcon_ = new ui::IconButton(ui::icons::pictureAsPdf, QStringLiteral("PDF 내보내기"), this);
    // The date is passed as a function, so it is taken from monday_ when it is called rather than
    // here, where monday_ has not yet been set by refresh.
    quickAdd_ = new QuickEventAddMenuButton(
        [this] { return quickAddInitialDate(monday_.date(), Clock::current().today()); },
        QStringLiteral("행사/공휴일 추가"), this);

    // The order of the calls is the order on screen. The two stretches and the week label's own
    // stretch of 1 keep the label between the left group and the right group.
    row_->addWidget(titleIcon_);
    row_->addWidget(title_);
    row_->addWidget(thisWeek_);
    row_->addWidget(thisWeekIcon_);
    row_->addStretch(1);
    row_->addWidget(previous_);
    row_->addWidget(weekLabel_, 1);
    row_->addWidget(next_);
    row_->addStretch(1);
    row_->addWidget(adhoc_);
    row_->addWidget(pdf_);
    row_->addWidget(pdfIcon_);
    row_->addWidget(quickAdd_);

    // Both forms of each pair run the same handler, so whichever one is visible behaves the same.
    connect(thisWeek_, &QPushButton::clicked, this, [this] { selectCurrentWeek(container_); });
    connect(thisWeekIcon_, &QToolButton::clicked, this, [this] { selectCurrentWeek(container_); });
    connect(previous_, &QToolButton::clicked, this, [this] { step(-7); });
    connect(next_, &QToolButton::clicked, this, [this] { step(7); });
    connect(pdf_, &QPushButton::clicked, this, [this] { emit exportRequested(monday_); });
    connect(pdfIcon_, &QToolButton::clicked, this, [this] { emit exportRequested(monday_); });

    // refresh reads through consumer_->watch, so consumer_ has to exist before the first call.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

// Writes the shifted date to selectedWeekProvider instead of to monday_. This header and every
// other watcher update through their own refresh. localMidnight turns the date back into the
// QDateTime that the provider holds. A shift of ±7 from a Monday lands on another Monday.
void ClassLogHeader::step(int days) {
    container_.read(selectedWeekProvider.notifier)
        .setState(intl::localMidnight(monday_.date().addDays(days)));
}

// currentWeek_ is true only when the shown Monday is the Monday of today's date, and arrange then
// hides both forms of "이번 주". Friday is Monday plus 4 days, so the label spans the five school
// days. The label gets a long form with month and day words and Friday's weekday, and a short
// numeric form such as "3/3~3/7".
void ClassLogHeader::refresh() {
    monday_ = consumer_->watch(selectedWeekProvider);
    const QDate monday = monday_.date();
    const QDate friday = monday.addDays(4);
    currentWeek_ = monday == intl::mondayOf(Clock::current().today());
    weekLabel_->setLabels(intl::formatDate(monday, QStringLiteral("M월 d일")) + QStringLiteral(" ~ ") +
                              intl::formatDate(friday, QStringLiteral("M월 d일 (E)")),
                          QStringLiteral("%1/%2~%3/%4")
                              .arg(monday.month())
                              .arg(monday.day())
                              .arg(friday.month())
                              .arg(friday.day()));
    arrange();
}

// The layout depends on width(), so every resize redoes it.
void ClassLogHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

// If window() returns null, the header's own width stands in for the window's width.
void ClassLogHeader::arrange() {
    const QWidget* shell = window();
    const ClassLogHeaderLayout layout = classLogHeaderLayout(width(), shell ? shell->width() : width());
    // The vertical padding is half the horizontal padding, using integer division: a padding of 16
    // gives 8 px above and below, and 15 gives 7.
    row_->setContentsMargins(layout.padding, layout.padding / 2, layout.padding, layout.padding / 2);
    titleIcon_->setVisible(layout.showsTitleIcon);
    title_->setVisible(layout.showsTitle);
    row_->setSpacing(layout.tiny ? 2 : 4);
    // Exactly one form of the PDF pair is shown. Both forms of "이번 주" are hidden while the current
    // week is shown.
    thisWeek_->setVisible(!currentWeek_ && !layout.compactButtons);
    thisWeekIcon_->setVisible(!currentWeek_ && layout.compactButtons);
    weekLabel_->setForceShort(layout.shortWeekLabel);
    weekLabel_->setDense(layout.shortWeekLabel);
    adhoc_->setCompact(layout.compactAdhocButton);
    pdf_->setVisible(!layout.compactButtons);
    pdfIcon_->setVisible(layout.compactButtons);
    quickAdd_->setVisible(layout.showsQuickAdd);
    // In the tiny layout the icon buttons get 4 px of padding. Otherwise an empty style sheet
    // clears it, so a window that widens again gets the default look back.
    const QString padding = layout.tiny ? QStringLiteral("padding: 4px;") : QString();
    for (ui::IconButton* button : {thisWeekIcon_, previous_, next_, pdfIcon_})
        button->setStyleSheet(padding);
}

}  // namespace quillory
