/*
 * Sets up the shared semester hours section for the subjects that specialist teachers teach. The
 * constructor passes the titles, hint texts, the write action and the specialist hours providers
 * to the base. watchInputs then supplies two things for a semester: the stored hours and the
 * subject columns to show. The columns are worked out from that semester's timetable, the
 * homeroom's maximum periods and the stored hours.
 */
#include "app/features/class_management/widgets/specialist_hours_section.h"

#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_log/providers/subject_hours_providers.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/hours_target_providers.h"
#include "app/features/class_management/utils/hours_target_rules.h"
#include "app/features/class_management/widgets/semester_hours_write.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"

namespace quillory {

SpecialistHoursSection::SpecialistHoursSection(QWidget* parent)
    : SemesterHoursSection(
          {.icon = ui::icons::school,
           .title = QStringLiteral("전담 과목 기준 시수"),
           .explanation =
               QStringLiteral("시간표에서 셀을 누르고 '전담 수업' 으로 체크한 과목이 여기에 자동으로 "
                              "표시됩니다. 입력 후 0.6초 뒤 자동 저장됩니다."),
           .creativeGroup = false,
           .emptyHint = QStringLiteral("기초시간표에서 셀을 눌러 '전담 수업'으로 체크하면 여기에 표시됩니다"),
           .reflectedText = QStringLiteral("수업일지에 반영했어요"),
           .write = semesterHoursWrite(specialistHoursProvider, specialistHoursRepoProvider),
           .record = &specialistHoursProvider,
           .tally = &specialistHoursSummaryProvider},
          parent) {
    // This runs in the derived constructor, after the base has received every option above.
    start();
}

SemesterHoursSection::Inputs SpecialistHoursSection::watchInputs(state::Consumer& consumer, int semester) {
    const auto record = consumer.watch(specialistHoursProvider);
    const int maxPeriods = consumer.watch(homeroomMaxPeriodsProvider);
    const auto timetable = consumer.watch(timetableForSemesterProvider(semester));
    Inputs inputs;
    // stored keeps the record's loading or error state, and once data arrives it holds only the
    // given semester's hours.
    inputs.stored = record.whenData(
        [semester](const SpecialistHoursTarget& target) { return target.semester(semester); });
    // A timetable with no value yet counts as an empty list, and stored hours with no value as an
    // empty SubjectHours, so the columns are computed even before either has loaded.
    inputs.columns = specialistHoursSubjects(timetable.value().value_or(QList<TimetableEntry>()), maxPeriods,
                                             inputs.stored.valueOr(SubjectHours()));
    return inputs;
}

}  // namespace quillory
