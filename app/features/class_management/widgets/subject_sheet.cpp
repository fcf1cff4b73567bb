/*
 * Builds the subject picker for one timetable cell on top of the shared cell sheet. The
 * constructor adds one chip group for the offered subjects and a row holding the specialist
 * switch. A chip tap goes through select, which stores the subject; showSelection then repaints
 * the chips and enables the switch and the save button. The switch writes its flag straight into
 * isSpecialist_, and saveAnswer packs the chosen subject with that flag.
 */
#include "app/features/class_management/widgets/subject_sheet.h"

#include "app/core/constants/subject_catalog.h"
#include "app/features/class_management/widgets/choice_chip.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "platform/ui/switch_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

SubjectSheet::SubjectSheet(int weekday, int period, const QStringList& subjects,
                           const std::optional<QString>& subject, bool isSpecialist, QWidget* parent)
    : TimetableCellSheet(QStringLiteral("%1요일 %2교시 과목 선택").arg(weekdayLetter(weekday)).arg(period),
                         subject.has_value(), &AppColorsExtension::pastelBlue, parent),
      subjects_(subjects),
      selected_(subject),
      isSpecialist_(isSpecialist) {
    // The group has an empty heading, so no heading label is added. The lambda indexes subjects_,
    // the same list in the same order as the chips, so an index always maps to its chip's subject.
    chips_ = addChipGroup({}, subjects, [this](int index) { select(subjects_[index]); });
    for (ChoiceChip* chip : chips_)
        chip->setToolTip(SubjectCatalog::displayFull(chip->text()));

    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(
        setupLabel(QStringLiteral("전담 수업"), ui::TextRole::Body, ui::TextColor::Primary, row));
    texts->addWidget(setupLabel(QStringLiteral("전담 교사가 들어오는 수업"), ui::TextRole::Caption,
                                ui::TextColor::Secondary, row));
    line->addLayout(texts, 1);
    switch_ = new ui::SwitchButton(row);
    switch_->setAccessibleName(QStringLiteral("전담 수업"));
    switch_->setChecked(isSpecialist);
    // The connection is made after setChecked, so the starting flag comes only from the
    // initializer and not from a signal.
    connect(switch_, &QAbstractButton::toggled, this, [this](bool on) { isSpecialist_ = on; });
    line->addWidget(switch_);
    contentLayout()->addWidget(row);
    showSelection();
}

// Example: subjects {"A", "B"} with current "C" give {"A", "B", "C"}. With current "B" or no
// current subject, the list comes back unchanged.
QStringList SubjectSheet::offeredFor(QStringList subjects, const std::optional<QString>& current) {
    if (current && !subjects.contains(*current))
        subjects.append(*current);
    return subjects;
}

void SubjectSheet::select(const QString& subject) {
    selected_ = subject;
    showSelection();
}

void SubjectSheet::showSelection() {
    for (ChoiceChip* chip : chips_)
        chip->setSelected(selected_ && chip->text() == *selected_);
    switch_->setEnabled(selected_.has_value());
    saveButton()->setEnabled(selected_.has_value());
}

// selected_ is dereferenced unchecked. The base calls this only while save is enabled, and
// showSelection enables save only when a subject is chosen.
TimetableCellAction SubjectSheet::saveAnswer() const {
    return TimetableCellAction::setSubject(*selected_, isSpecialist_);
}

}  // namespace quillory
