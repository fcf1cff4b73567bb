#pragma once

#include "app/features/class_log/providers/specialist_class_log_providers.h"
#include "app/features/class_log/providers/subject_hours_providers.h"
#include "platform/state/provider.h"

#include <vector>

namespace quillory::test {

// Computations of the class log's three hour tallies.
struct TallyBuilds {
    int homeroom = 0;
    int specialist = 0;
    int teacher = 0;
};

// The three tallies, each counting its computations in `builds`, which must outlive the container.
inline std::vector<state::Override> countingTallies(TallyBuilds& builds) {
    return {subjectHoursSummaryProvider.overrideWith([&builds](state::Ref& ref) {
                ++builds.homeroom;
                return computeSubjectHoursSummary(ref);
            }),
            specialistHoursSummaryProvider.overrideWith([&builds](state::Ref& ref) {
                ++builds.specialist;
                return computeSpecialistHoursSummary(ref);
            }),
            specialistTeacherHoursSummaryProvider.overrideWith([&builds](state::Ref& ref) {
                ++builds.teacher;
                return computeSpecialistTeacherHoursSummary(ref);
            })};
}

}  // namespace quillory::test
