#pragma once

#include "app/features/class_management/widgets/semester_hours_section.h"

namespace quillory {

// "과목별 기준 시수": the homeroom teacher's target hours per subject of the class.
class SubjectHoursSection : public SemesterHoursSection {
    Q_OBJECT
public:
    explicit SubjectHoursSection(QWidget* parent = nullptr);

protected:
    Inputs watchInputs(state::Consumer& consumer, int semester) override;
};

}  // namespace quillory
