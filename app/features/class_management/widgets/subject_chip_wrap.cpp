/*
 * Keeps a wrap of choice chips in step with a subject list. setSubjects rebuilds the chips only
 * when the list changes, and each chip takes its selected state from the owner's test.
 * refreshSelection redraws that state without rebuilding, so the owner calls it after its own
 * selection changes.
 */
#include "app/features/class_management/widgets/subject_chip_wrap.h"

#include "app/features/class_management/widgets/choice_chip.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "platform/ui/flow_layout.h"

#include <QLabel>

namespace quillory {

SubjectChipWrap::SubjectChipWrap(IsSelected isSelected, QWidget* parent, GlyphLabel::ColorPick tone, int gap)
    : QWidget(parent), isSelected_(std::move(isSelected)), tone_(tone) {
    new ui::FlowLayout(this, gap, gap);
}

void SubjectChipWrap::setSubjects(const QStringList& subjects) {
    if (subjects == subjects_)
        return;
    subjects_ = subjects;
    // Every old chip is deleted before the new ones are made, so a pointer got from chip() before
    // a list change no longer points to a live chip.
    qDeleteAll(chips_);
    chips_.clear();
    for (const QString& subject : subjects) {
        auto* chip = new ChoiceChip(subject, tone_, this);
        chip->setObjectName(QStringLiteral("custom-subject-chip-") + subject);
        chip->setSelected(isSelected_(subject));
        connect(chip, &QAbstractButton::clicked, this, [this, subject] { emit toggled(subject); });
        layout()->addWidget(chip);
        chips_.append(chip);
    }
}

void SubjectChipWrap::refreshSelection() {
    for (ChoiceChip* chip : chips_)
        chip->setSelected(isSelected_(chip->text()));
}

// This is a linear search by shown text. It returns nullptr when no chip shows the subject, and
// the first match when a subject repeats.
ChoiceChip* SubjectChipWrap::chip(const QString& subject) const {
    for (ChoiceChip* chip : chips_) {
        if (chip->text() == subject)
            return chip;
    }
    return nullptr;
}

QLabel* sectionLabel(const QString& text, QWidget* parent) {
    return setupLabel(text, ui::TextRole::LabelStrong, ui::TextColor::Primary, parent);
}

}  // namespace quillory
