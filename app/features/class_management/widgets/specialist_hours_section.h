#pragma once

#include "app/features/class_management/widgets/semester_hours_section.h"

namespace quillory {

// "전담 과목 기준 시수": in the homeroom class, the target hours of the subjects specialist teachers
// teach (the timetable's cells flagged "전담 수업").
class SpecialistHoursSection : public SemesterHoursSection {
    Q_OBJECT
public:
    explicit SpecialistHoursSection(QWidget* parent = nullptr);

protected:
    Inputs watchInputs(state::Consumer& consumer, int semester) override;
};

}  // namespace quillory
