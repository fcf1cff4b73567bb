/*
 * Wraps a two-segment toggle, valued 1 and 2, in a fixed-size widget with no margins. Segment
 * clicks are passed to the owner's callback, while the owner sets the selection through
 * setSemester.
 */
#include "app/shared/widgets/semester_toggle.h"

#include "platform/ui/segmented_toggle.h"

#include <QHBoxLayout>

namespace quillory {

SemesterToggle::SemesterToggle(int semester, std::function<void(int)> onChanged, QWidget* parent)
    : QWidget(parent),
      toggle_(new ui::SegmentedToggle({{QStringLiteral("1학기"), 1}, {QStringLiteral("2학기"), 2}}, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toggle_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    toggle_->setSelectedValue(semester);
    // The callback is checked before each call, so an empty std::function makes clicks do nothing.
    connect(toggle_, &ui::SegmentedToggle::segmentClicked, this, [onChanged](int value) {
        if (onChanged)
            onChanged(value);
    });
}

void SemesterToggle::setSemester(int semester) {
    toggle_->setSelectedValue(semester);
}

int SemesterToggle::semester() const {
    return toggle_->selectedValue();
}

void SemesterToggle::setFilled(bool filled) {
    toggle_->setLook(filled ? ui::SegmentedToggle::Look::Filled : ui::SegmentedToggle::Look::Tinted);
}

}  // namespace quillory
