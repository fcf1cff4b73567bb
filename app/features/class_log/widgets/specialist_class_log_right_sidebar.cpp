/*
 * Builds the right-hand panel of the specialist class log, showing each class's semester hours per
 * subject. The constructor lays out the header, the quick add and the scrolled column through
 * hours_sidebar_parts, then attaches a Consumer so changes in the watched semester and hours
 * providers call refresh. refresh clears the column and rebuilds it: an empty state without
 * semester settings, otherwise a section label followed, per class, by a bold heading and an
 * indented HoursProgressRow for each subject. The quick add reads its day through
 * resolveInitialDate.
 */
#include "app/features/class_log/widgets/specialist_class_log_right_sidebar.h"

#include "app/data/models/specialist_class.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/class_log/providers/specialist_class_log_providers.h"
#include "app/features/class_log/utils/quick_add_initial_date.h"
#include "app/features/class_log/widgets/hours_progress_row.h"
#include "app/features/class_log/widgets/hours_sidebar_parts.h"
#include "app/shared/widgets/right_sidebar/sidebar_parts.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quillory {

SubjectHoursSummary hoursSummaryOf(const SpecialistClassSubjectRow& row) {
    // The class's count becomes the regular count, so the hours rows draw it as the total.
    return {.subject = row.subject, .target = row.target, .regularCount = row.count};
}

QList<SpecialistClassHoursGroup> groupsWithRows(const QList<SpecialistClassHoursGroup>& groups) {
    QList<SpecialistClassHoursGroup> kept;
    for (const SpecialistClassHoursGroup& group : groups) {
        if (!group.rows.isEmpty())
            kept.append(group);
    }
    return kept;
}

SpecialistClassLogRightSidebar::SpecialistClassLogRightSidebar(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("전담 시수 보조"));
    // The date callback runs whenever the quick add asks, not once here.
    column_ =
        hours_sidebar_parts::layOutSidebar(this, buildHeader(), [this] { return resolveInitialDate(); });

    // The consumer is created after column_ exists, because refresh writes into it.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

QWidget* SpecialistClassLogRightSidebar::buildHeader() {
    auto* header = new QWidget(this);
    QVBoxLayout* layout = hours_sidebar_parts::titledHeader(header, QStringLiteral("전담 시수 보조"), 4);
    auto* note = new QLabel(QStringLiteral("학급별 진행 시수 (기준시수는 전담설정에서 입력)"), header);
    note->setWordWrap(true);
    ui::setTextRole(note, ui::TextRole::BodySmall);
    ui::setTextColor(note, ui::TextColor::Tertiary);
    layout->addWidget(note);
    return header;
}

QDate SpecialistClassLogRightSidebar::resolveInitialDate() const {
    // The selected week is read, not watched, so changing weeks does not rebuild the panel.
    return quickAddInitialDate(consumer_->read(selectedWeekProvider).date(), Clock::current().today());
}

void SpecialistClassLogRightSidebar::refresh() {
    // Settings that are missing or not loaded yet both count as no settings.
    const auto settings = consumer_->watch(semesterSettingsProvider).value().value_or(std::nullopt);
    const int semester = consumer_->watch(currentSemesterProvider);
    const QList<SpecialistClassHoursGroup> groups =
        groupsWithRows(consumer_->watch(specialistTeacherHoursSummaryProvider));

    QWidget* content = column_->parentWidget();
    // Every refresh removes all previous widgets and builds the column anew.
    sidebar_parts::clear(column_);
    if (!settings) {
        column_->addWidget(hours_sidebar_parts::emptyState(
            ui::icons::eventNote,
            QStringLiteral("학기 설정이 비어있어요. 학급구성에서 1·2학기 기간을 입력해주세요."), content));
    } else {
        column_->addWidget(
            hours_sidebar_parts::sectionLabel(QStringLiteral("학급별 시수"), semester, content));
        column_->addSpacing(8);
        // Settings exist but no class has rows, so a hint replaces the groups.
        if (groups.isEmpty()) {
            column_->addWidget(hours_sidebar_parts::emptyState(
                ui::icons::school, QStringLiteral("담당 학급에 일지/시간표가 입력되면 표시됩니다"), content));
        }
        for (int index = 0; index < groups.size(); ++index) {
            const SpecialistClassHoursGroup& group = groups.at(index);
            // Groups are 16 px apart (12 plus the 4 above each heading); the first heading gets
            // only the 4 px.
            if (index > 0)
                column_->addSpacing(12);
            column_->addSpacing(4);
            auto* heading =
                new QLabel(SpecialistClass::labelFor(group.grade, group.classNumber, group.label), content);
            heading->setTextFormat(Qt::PlainText);
            ui::setTextRole(heading, ui::TextRole::Body);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            column_->addWidget(heading);
            column_->addSpacing(4);
            for (const SpecialistClassSubjectRow& row : group.rows) {
                auto* indented = new QWidget(content);
                auto* rowLayout = new QHBoxLayout(indented);
                // Subject rows are indented 12 px under their class heading.
                rowLayout->setContentsMargins(12, 0, 0, 0);
                rowLayout->addWidget(new HoursProgressRow(hoursSummaryOf(row), indented));
                column_->addWidget(indented);
            }
        }
    }
    column_->addSpacing(16);
    // The stretch keeps the content at the top of the column.
    column_->addStretch(1);
}

}  // namespace quillory
