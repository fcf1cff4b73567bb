/*
 * Chooses the evaluation page from the teacher mode: EvaluationPage builds the wide or narrow
 * layout for its side, SpecialistEvaluationScreen fixes that page to the specialist side, and
 * EvaluationScreen swaps between the two when the mode provider changes.
 */
#include "app/features/evaluation/view/evaluation_screen.h"

#include "app/features/evaluation/view/evaluation_layouts.h"
#include "app/features/evaluation/view/evaluation_side.h"
#include "app/features/settings/providers/settings_providers.h"
#include "platform/state/consumer.h"

#include <QStackedLayout>

namespace quillory {

EvaluationPage::EvaluationPage(const EvaluationSide& side, QWidget* parent)
    : WidthSwitchedPage(parent), side_(side) {}

QWidget* EvaluationPage::buildWide() {
    return new EvaluationWideLayout(side_);
}

QWidget* EvaluationPage::buildNarrow() {
    return new EvaluationNarrowLayout(side_);
}

SpecialistEvaluationScreen::SpecialistEvaluationScreen(QWidget* parent)
    : EvaluationPage(specialistSide(), parent) {}

EvaluationScreen::EvaluationScreen(QWidget* parent) : QWidget(parent) {
    stack_ = new QStackedLayout(this);
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

bool EvaluationScreen::showsSpecialist() const {
    return qobject_cast<SpecialistEvaluationScreen*>(page_) != nullptr;
}

// A page whose kind already matches the mode is kept, so other provider changes never rebuild it;
// otherwise the old page is deleted, which drops it from the stack, and the new one is put in
// front.
void EvaluationScreen::refresh() {
    const bool specialist = consumer_->watch(teacherModeProvider) == TeacherMode::specialist;
    if (page_ && specialist == showsSpecialist())
        return;
    delete page_;
    page_ = specialist ? new SpecialistEvaluationScreen(this) : new EvaluationPage(homeroomSide(), this);
    stack_->addWidget(page_);
    stack_->setCurrentWidget(page_);
}

}  // namespace quillory
