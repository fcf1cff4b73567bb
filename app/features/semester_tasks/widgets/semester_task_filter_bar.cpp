/*
 * Shows three chips, one per filter value. A click sets the filter provider's state to that chip's
 * value. The Consumer then reruns refresh, which selects the chip whose text equals the current
 * filter. The selection follows the store, not the click.
 */
#include "app/features/semester_tasks/widgets/semester_task_filter_bar.h"

#include "app/features/class_management/widgets/choice_chip.h"
#include "app/features/semester_tasks/providers/semester_tasks_providers.h"
#include "platform/state/consumer.h"
#include "platform/ui/flow_layout.h"

namespace quillory {

SemesterTaskFilterBar::SemesterTaskFilterBar(state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container) {
    auto* flow = new ui::FlowLayout(this, 4, 4);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const QString& filter : {kTaskFilterAll, kTaskFilterOpen, kTaskFilterDone}) {
        auto* chip = new ChoiceChip(filter, &AppColorsExtension::accent, this);
        connect(chip, &QAbstractButton::clicked, this,
                [this, filter] { container_.read(taskFilterProvider.notifier).setState(filter); });
        flow->addWidget(chip);
        chips_.append(chip);
    }
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

void SemesterTaskFilterBar::refresh() {
    const QString filter = consumer_->watch(taskFilterProvider);
    for (ChoiceChip* chip : std::as_const(chips_))
        chip->setSelected(chip->text() == filter);
}

}  // namespace quillory
