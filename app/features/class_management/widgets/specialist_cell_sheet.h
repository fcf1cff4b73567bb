#pragma once

#include "app/data/models/specialist_class.h"
#include "app/data/models/specialist_timetable_entry.h"
#include "app/features/class_management/widgets/timetable_cell_sheet.h"

#include <optional>

namespace quillory {

// The sheet of one specialist timetable cell: a subject and a class to choose. It starts from the cell's
// entry; "저장" waits for a subject and a class of the list, so a cell whose class was removed opens
// with no class chosen.
class SpecialistCellSheet : public TimetableCellSheet {
    Q_OBJECT
public:
    SpecialistCellSheet(int weekday, int period, const std::optional<SpecialistTimetableEntry>& entry,
                        const QStringList& subjects, const QList<SpecialistClass>& classes,
                        QWidget* parent = nullptr);

    std::optional<QString> selectedSubject() const { return subject_; }
    std::optional<QString> selectedClassId() const { return classId_; }
    // The first class of the list with the selected id.
    std::optional<SpecialistClass> findSelectedClass() const;

protected:
    TimetableCellAction saveAnswer() const override;

private:
    void showSelection();

    QStringList subjects_;
    QList<SpecialistClass> classes_;
    std::optional<QString> subject_;
    std::optional<QString> classId_;
    QList<ChoiceChip*> subjectChips_;
    QList<ChoiceChip*> classChips_;
};

}  // namespace quillory
