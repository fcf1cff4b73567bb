/*
 * Configures the shared semester-hours section for the homeroom teacher's per-subject targets and
 * supplies its inputs. The base constructor gets the texts, the writer, and the record and tally
 * providers, and start() follows once the section is built. watchInputs runs for one semester at a
 * time. It reads the class information, the stored targets, the custom subjects, the period limit
 * and that semester's timetable, and turns them into the stored hours plus the subject columns.
 */
#include "app/features/class_management/widgets/subject_hours_section.h"

#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_log/providers/subject_hours_providers.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/hours_target_providers.h"
#include "app/features/class_management/utils/homeroom_subjects.h"
#include "app/features/class_management/utils/hours_target_rules.h"
#include "app/features/class_management/widgets/semester_hours_write.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"

namespace quillory {

namespace {

// This grade goes to the column rules while no class information is stored.
constexpr int kGradeWithoutRecord = 5;

}  // namespace

SubjectHoursSection::SubjectHoursSection(QWidget* parent)
    : SemesterHoursSection(
          {.icon = ui::icons::menuBook,
           .title = QStringLiteral("과목별 기준 시수"),
           .explanation = QStringLiteral(
               "학년에 맞는 과목별로 학기 기준 시수를 입력하세요. 입력 후 0.6초 뒤 자동 저장됩니다."),
           .creativeGroup = true,
           .emptyHint = {},
           .reflectedText = QStringLiteral("수업일지에 반영되었습니다"),
           .write = semesterHoursWrite(subjectHoursProvider, subjectHoursRepoProvider),
           .record = &subjectHoursProvider,
           .tally = &subjectHoursSummaryProvider},
          parent) {
    start();
}

SemesterHoursSection::Inputs SubjectHoursSection::watchInputs(state::Consumer& consumer, int semester) {
    // When the watched value has nothing yet, value_or yields nullopt, which is treated the same
    // as no class.
    const std::optional<ClassInfo> info = consumer.watch(classInfoProvider).value().value_or(std::nullopt);
    const auto record = consumer.watch(subjectHoursProvider);
    const QStringList custom = consumer.watch(customSubjectListProvider);
    const int maxPeriods = consumer.watch(homeroomMaxPeriodsProvider);
    const auto timetable = consumer.watch(timetableForSemesterProvider(semester));

    Inputs inputs;
    inputs.stored =
        record.whenData([semester](const SubjectHoursTarget& target) { return target.semester(semester); });
    // Only a custom class passes a fixed base subject list. Otherwise hoursTargetColumns gets
    // nullopt and works from the grade and the other inputs.
    const std::optional<QStringList> base =
        info && info->isCustom() ? std::optional<QStringList>(homeroomSubjectsFor(info, custom))
                                 : std::nullopt;
    // The columns also draw on the hours already stored for the semester (an empty SubjectHours
    // while the record loads) and on the timetable's subjects as homeroomTimetableSubjects reads
    // them with maxPeriods.
    inputs.columns = hoursTargetColumns(
        base, custom, info ? info->grade : kGradeWithoutRecord, inputs.stored.valueOr(SubjectHours()),
        homeroomTimetableSubjects(timetable.value().value_or(QList<TimetableEntry>()), maxPeriods));
    return inputs;
}

}  // namespace quillory
