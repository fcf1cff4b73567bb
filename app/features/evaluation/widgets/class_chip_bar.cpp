/*
 * Keeps a sideways row of ClassChips in step with a class list and the shown class. setClasses
 * rebuilds the chips only when the list changes, checks the chip matching the shown key, and on a
 * change of shown class schedules revealSelected to scroll that chip to the middle. A click emits
 * classChosen but leaves the checked state to the next setClasses call.
 */
#include "app/features/evaluation/widgets/class_chip_bar.h"

#include "app/features/evaluation/widgets/class_chip.h"
#include "platform/ui/after_first_paint.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace quillory {

namespace {

// Object name by which chipFor finds a chip; grade 3, class 2 gives "class_3_2".
QString keyName(const EvalClassKey& key) {
    return QStringLiteral("class_%1_%2").arg(key.grade).arg(key.classNumber);
}

}  // namespace

ClassChipBar::ClassChipBar(QWidget* parent) : QScrollArea(parent) {
    setFocusPolicy(Qt::NoFocus);  // the chips take the Tab stops
    setFixedHeight(36);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    row_ = new QHBoxLayout(content);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(8);
    setWidget(content);
    // After setWidget, which turns the filling on: the bar shows the panel behind it.
    content->setAutoFillBackground(false);
}

ClassChip* ClassChipBar::chipFor(const EvalClassKey& key) const {
    return widget()->findChild<ClassChip*>(keyName(key));
}

void ClassChipBar::setClasses(const QList<SpecialistClass>& classes,
                              const std::optional<EvalClassKey>& shown) {
    // Until a reveal has been scheduled, every call with a shown class counts as a change.
    const bool shownChanged = shown != shown_ || !revealed_;
    // The count test rebuilds on the first call even for an empty list; the stretch added below
    // keeps the count above zero afterwards.
    if (classes != classes_ || row_->count() == 0) {
        classes_ = classes;
        while (QLayoutItem* item = row_->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (const SpecialistClass& c : classes) {
            const EvalClassKey key{c.classNumber, c.grade};
            auto* chip = new ClassChip(SpecialistClass::labelFor(c.grade, c.classNumber, c.name), widget());
            chip->setObjectName(keyName(key));
            connect(chip, &ClassChip::clicked, this, [this, chip, key] {
                // A click has already toggled the checkable chip; this restores the state matching
                // shown_, so only the owner's next setClasses moves the check.
                chip->setChecked(shown_ == key);
                emit classChosen(key);
            });
            row_->addWidget(chip);
        }
        row_->addStretch();
    }
    shown_ = shown;
    for (const SpecialistClass& c : classes_) {
        const EvalClassKey key{c.classNumber, c.grade};
        if (ClassChip* chip = chipFor(key))
            chip->setChecked(shown == key);
    }
    // The QPointer lets a callback that fires after the bar is deleted do nothing.
    if (shownChanged && shown) {
        revealed_ = true;
        QPointer<ClassChipBar> self(this);
        const auto reveal = [self] {
            if (self)
                self->revealSelected();
        };
        // After the frame that lays the chips out.
        if (isVisible())
            QTimer::singleShot(0, this, reveal);
        else
            ui::afterFirstPaint(this, reveal);
    }
}

void ClassChipBar::revealSelected() {
    if (!shown_)
        return;
    ClassChip* chip = chipFor(*shown_);
    if (!chip)
        return;
    widget()->adjustSize();
    // Scroll value that centres the chip in the viewport, clamped to the bar's range: a chip at x
    // 300, 80 wide, in a 200 px viewport gives 240.
    const int centre = chip->x() + chip->width() / 2 - viewport()->width() / 2;
    QScrollBar* bar = horizontalScrollBar();
    auto* animation = new QPropertyAnimation(bar, "value", this);
    animation->setDuration(200);
    animation->setEndValue(std::clamp(centre, bar->minimum(), bar->maximum()));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace quillory
