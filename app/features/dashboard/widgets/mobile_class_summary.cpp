/*
 * Two summary strips that follow their providers through a Consumer: on each change, refresh
 * recomputes the chips and passes them to setChips. Each strip's target page is given to the
 * SummaryStrip base.
 */
#include "app/features/dashboard/widgets/mobile_class_summary.h"

#include "app/core/router/page_paths.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/dashboard/utils/class_counts.h"
#include "platform/state/consumer.h"

namespace quillory {

using C = AppColorsExtension;

MobileClassSummary::MobileClassSummary(QWidget* parent)
    : SummaryStrip(QStringLiteral("학급 현황"), page_paths::attendance, parent) {
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void MobileClassSummary::refresh() {
    // The last roster received still counts after a failure; none yet counts as nobody.
    const QList<Student> roster = consumer_->watch(studentsProvider).valueOr({});
    // dashboardClassCounts receives today's attendance as its async value, so how loading or
    // failed attendance is counted is decided there.
    const DashboardClassCounts counts =
        dashboardClassCounts(roster, consumer_->watch(todayAttendanceProvider));
    setChips({{QStringLiteral("총원"), counts.total, &C::pastelBlue},
              {QStringLiteral("출석"), counts.present, &C::pastelMint},
              {QStringLiteral("결석"), counts.absent, &C::pastelPink}});
}

SpecialistMobileSummary::SpecialistMobileSummary(QWidget* parent)
    : SummaryStrip(QStringLiteral("전담 현황"), page_paths::classManagement, parent) {
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void SpecialistMobileSummary::refresh() {
    // While loading, or before either list has arrived, it counts as empty, so the chips show 0.
    const auto classes = consumer_->watch(specialistClassesProvider).valueOr({});
    const auto subjects = consumer_->watch(specialistSubjectsProvider).valueOr({});
    setChips({{QStringLiteral("담당 학급"), static_cast<int>(classes.size()), &C::pastelLavender},
              {QStringLiteral("담당 과목"), static_cast<int>(subjects.size()), &C::pastelMint}});
}

}  // namespace quillory
