#pragma once

#include "app/data/models/semester_hours_target.h"
#include "app/data/repositories/semester_hours_repository.h"

namespace quillory {

// The hour targets of the homeroom's specialist-taught subjects (specialistHours/current below the
// year document).
class SpecialistHoursRepository : public SemesterHoursRepository<SpecialistHoursTarget> {
public:
    SpecialistHoursRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear)
        : SemesterHoursRepository(auth, database, schoolYear, QStringLiteral("specialistHours"),
                                  "SpecialistHoursRepository") {}
};

}  // namespace quillory
