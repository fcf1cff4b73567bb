/*
 * Builds the hours side panel: a header with the adjustment button, the quick-add row, and a
 * scrolling column that refresh() fills from the semester settings, the current semester and the
 * two hours summaries. The Consumer made in the constructor calls refresh() again when a provider
 * it watched changes. Each pass clears the column and refills it, so nothing from an earlier pass
 * stays. Without semester settings the column holds one empty-state row; with them it holds two
 * labelled sections, the class's own hours and then the specialist hours.
 */
#include "app/features/class_log/widgets/class_log_right_sidebar.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/class_log/providers/subject_hours_providers.h"
#include "app/features/class_log/utils/quick_add_initial_date.h"
#include "app/features/class_log/widgets/auto_hours_adjust_dialog.h"
#include "app/features/class_log/widgets/hours_icons.h"
#include "app/features/class_log/widgets/hours_progress_row.h"
#include "app/features/class_log/widgets/hours_sidebar_parts.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/right_sidebar/sidebar_parts.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

using hours_sidebar_parts::emptyState;
using hours_sidebar_parts::sectionLabel;

// A section counts as set up once at least one subject has a nonzero target; an empty list gives
// false.
bool hasTargets(const QList<SubjectHoursSummary>& summaries) {
    return std::any_of(summaries.cbegin(), summaries.cend(),
                       [](const SubjectHoursSummary& summary) { return summary.target != 0; });
}

// Either one HoursProgressRow per summary or, when no target is set, a single hint row with the
// section's icon, so a list of zero-target subjects shows no bars. New rows are parented to
// `parent`, the scroll content.
void addSection(QVBoxLayout* column, const QList<SubjectHoursSummary>& summaries, char16_t emptyIcon,
                QWidget* parent) {
    if (!hasTargets(summaries)) {
        column->addWidget(emptyState(emptyIcon, QStringLiteral("학급구성 → 기준시수 입력 → 반영"), parent));
        return;
    }
    for (const SubjectHoursSummary& summary : summaries)
        column->addWidget(new HoursProgressRow(summary, parent));
}

}  // namespace

ClassLogRightSidebar::ClassLogRightSidebar(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("수업 시수"));
    // The quick-add row gets the date through a callback, so it is worked out from the week
    // selected at the moment it is asked for, not at construction.
    column_ =
        hours_sidebar_parts::layOutSidebar(this, buildHeader(), [this] { return resolveInitialDate(); });

    // The Consumer calls refresh() when anything watched inside refresh() changes; the direct call
    // after it fills the panel at once.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

QWidget* ClassLogRightSidebar::buildHeader() {
    auto* header = new QWidget(this);
    QVBoxLayout* layout = hours_sidebar_parts::titledHeader(header, QStringLiteral("수업 시수"), 8);
    auto* adjust = new QPushButton(QStringLiteral("수업시수 자동 조절"), header);
    adjust->setProperty("variant", QStringLiteral("outlined"));
    adjust->setIcon(ui::glyphIcon(ui::icons::tune, AppColorsContext::colors(this).textSecondary, 14));
    adjust->setAccessibleName(QStringLiteral("수업시수 자동 조절"));
    ui::setTextRole(adjust, ui::TextRole::Caption);
    connect(adjust, &QPushButton::clicked, this, [this] { openAutoAdjust(); });
    layout->addWidget(adjust, 0, Qt::AlignLeft);
    return header;
}

QDate ClassLogRightSidebar::resolveInitialDate() const {
    // read, not watch, so asking for the date makes no dependency. Example: shown week starting
    // Monday the 3rd; today Wednesday the 5th gives the 5th, today Saturday the 8th gives the 3rd.
    return quickAddInitialDate(consumer_->read(selectedWeekProvider).date(), Clock::current().today());
}

void ClassLogRightSidebar::openAutoAdjust() {
    // The adjustment dialog opens only when DemoGuard does not block the write.
    if (DemoGuard::blockWrite(this, consumer_->container()))
        return;
    AutoHoursAdjustDialog::show(this);
}

void ClassLogRightSidebar::refresh() {
    // value_or(std::nullopt) turns settings that have not loaded into "no settings", so loading
    // and missing settings both show the empty state.
    const auto settings = consumer_->watch(semesterSettingsProvider).value().value_or(std::nullopt);
    const int semester = consumer_->watch(currentSemesterProvider);
    const QList<SubjectHoursSummary> homeroom = consumer_->watch(subjectHoursSummaryProvider);
    const QList<SubjectHoursSummary> specialist = consumer_->watch(specialistHoursSummaryProvider);

    // The column belongs to the scroll content widget, which becomes the parent of every row added
    // below.
    QWidget* content = column_->parentWidget();
    sidebar_parts::clear(column_);
    if (!settings) {
        column_->addWidget(emptyState(
            ui::icons::eventNote,
            QStringLiteral("학기 설정이 비어있어요. 학급구성에서 1·2학기 기간을 입력해주세요."), content));
    } else {
        column_->addWidget(sectionLabel(QStringLiteral("우리반 시수"), semester, content));
        column_->addSpacing(8);
        addSection(column_, homeroom, hours_icons::menuBook, content);
        column_->addSpacing(16);
        column_->addWidget(sectionLabel(QStringLiteral("전담 시간"), semester, content));
        column_->addSpacing(8);
        addSection(column_, specialist, ui::icons::school, content);
    }
    // The closing spacing and stretch keep the rows packed at the top however tall the panel is.
    column_->addSpacing(16);
    column_->addStretch(1);
}

}  // namespace quillory
