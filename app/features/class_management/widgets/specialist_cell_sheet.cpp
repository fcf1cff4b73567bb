/*
 * Edits one specialist timetable cell through two chip groups, one for subjects and one for
 * classes. The choice is kept in subject_ and classId_. Each chip tap sets its part of the choice
 * and calls showSelection, which marks the chips. showSelection enables save only when a subject
 * is chosen and a listed class has the chosen id. saveAnswer turns that pair into a set action
 * carrying the class's grade and number.
 */
#include "app/features/class_management/widgets/specialist_cell_sheet.h"

#include "app/core/utils/unicode_trim.h"
#include "app/features/class_management/widgets/choice_chip.h"

#include <QPushButton>

namespace quillory {

namespace {

QStringList offeredSubjects(QStringList subjects, const std::optional<SpecialistTimetableEntry>& entry) {
    // A non-blank subject that is stored on the cell but missing from the offered list is
    // appended, so it stays selectable. Example: offered {A, B} with a stored C gives {A, B, C}.
    if (entry && !unicodeTrimmed(entry->subject).isEmpty() && !subjects.contains(entry->subject))
        subjects.append(entry->subject);
    return subjects;
}

QStringList chipLabels(const QList<SpecialistClass>& classes) {
    QStringList labels;
    for (const SpecialistClass& schoolClass : classes)
        labels.append(
            SpecialistClass::labelFor(schoolClass.grade, schoolClass.classNumber, schoolClass.name));
    return labels;
}

}  // namespace

SpecialistCellSheet::SpecialistCellSheet(int weekday, int period,
                                         const std::optional<SpecialistTimetableEntry>& entry,
                                         const QStringList& subjects, const QList<SpecialistClass>& classes,
                                         QWidget* parent)
    : TimetableCellSheet(QStringLiteral("%1요일 %2교시 편집").arg(weekdayLetter(weekday)).arg(period),
                         entry.has_value(), &AppColorsExtension::pastelLavender, parent),
      subjects_(offeredSubjects(subjects, entry)),
      classes_(classes) {
    if (entry) {
        // A stored blank subject is no choice: saving it would only store the blank again.
        if (!unicodeTrimmed(entry->subject).isEmpty())
            subject_ = entry->subject;
        // The id is rebuilt from the entry's grade and number. If no listed class has that id, no
        // class chip is marked and save stays disabled.
        classId_ = SpecialistClass::makeId(entry->grade, entry->classNumber);
    }
    subjectChips_ = addChipGroup(QStringLiteral("과목"), subjects_, [this](int index) {
        // Chip indices follow subjects_, because the chips were built from that same list.
        subject_ = subjects_[index];
        showSelection();
    });
    classChips_ = addChipGroup(QStringLiteral("학급"), chipLabels(classes_), [this](int index) {
        // Chip indices follow classes_, in the same order as chipLabels produced the labels.
        classId_ = classes_[index].id;
        showSelection();
    });
    showSelection();
}

std::optional<SpecialistClass> SpecialistCellSheet::findSelectedClass() const {
    for (const SpecialistClass& schoolClass : classes_) {
        if (classId_ && schoolClass.id == *classId_)
            return schoolClass;
    }
    return std::nullopt;
}

void SpecialistCellSheet::showSelection() {
    for (int i = 0; i < subjectChips_.size(); ++i)
        subjectChips_[i]->setSelected(subject_ && subjects_[i] == *subject_);
    for (int i = 0; i < classChips_.size(); ++i)
        classChips_[i]->setSelected(classId_ && classes_[i].id == *classId_);
    saveButton()->setEnabled(subject_.has_value() && findSelectedClass().has_value());
}

TimetableCellAction SpecialistCellSheet::saveAnswer() const {
    // Dereferences both optionals without checking. It relies on save being enabled only when
    // showSelection found a subject and a matching class.
    const SpecialistClass chosen = *findSelectedClass();
    return TimetableCellAction::set(*subject_, chosen.grade, chosen.classNumber);
}

}  // namespace quillory
