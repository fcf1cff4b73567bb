/*
 * Saves a chosen periods-per-day maximum from a drop-down. choose ignores a choice equal to
 * current_ or one made during a save, lets the demo guard refuse the write, awaits
 * confirmMaxPeriodsReduce, and only on consent awaits the save action and shows a success message.
 * current_ is the value the owner gives through setCurrent; the drop-down springs back to it
 * whenever the change is declined, refused or fails. saving_ disables the drop-down across the
 * awaits and keeps setCurrent from changing what it shows.
 */
#include "app/features/class_management/widgets/max_periods_selector.h"

#include "app/features/class_management/widgets/number_drop_down.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/failure_message.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/message_bar.h"

#include <QHBoxLayout>
#include <QPointer>

namespace quillory {

MaxPeriodsSelector::MaxPeriodsSelector(SaveAction save, CellLoader loadCells, QWidget* parent)
    : QWidget(parent), save_(std::move(save)), loadCells_(std::move(loadCells)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    dropDown_ = periodsDropDown(this);
    dropDown_->setObjectName(QStringLiteral("max-periods"));
    dropDown_->setMinimumWidth(110);  // as tall as its text needs at every text size
    dropDown_->setValue(current_);
    layout->addWidget(dropDown_);
    // The returned task is not kept; the coroutine runs on by itself.
    connect(dropDown_, &NumberDropDown::picked, this, [this](int chosen) { choose(chosen); });
}

void MaxPeriodsSelector::setCurrent(int maximum) {
    current_ = maximum;
    // While a change is saved the drop-down keeps showing the chosen value.
    if (!saving_)
        dropDown_->setValue(maximum);
}

void MaxPeriodsSelector::setSelectable(bool selectable) {
    selectable_ = selectable;
    updateEnabled();
}

void MaxPeriodsSelector::updateEnabled() {
    dropDown_->setEnabled(selectable_ && !saving_);
}

void MaxPeriodsSelector::springBack() {
    dropDown_->setValue(current_);
}

QCoro::Task<> MaxPeriodsSelector::choose(int chosen) {
    if (chosen == current_ || saving_)
        co_return;
    state::ProviderContainer& container = state::ProviderScope::container();
    if (DemoGuard::blockWrite(this, container)) {
        springBack();
        co_return;
    }
    // The widget may be destroyed during either await; after each one nothing of it is touched
    // once self is null.
    QPointer<MaxPeriodsSelector> self(this);
    const int old = current_;
    // The coroutine frame holds its own copy of the action, so the call does not go through the
    // member.
    const SaveAction save = save_;
    saving_ = true;
    updateEnabled();
    try {
        auto confirming = confirmMaxPeriodsReduce(this, loadCells_, chosen, old);
        const bool ok = co_await confirming;
        if (!self)
            co_return;
        if (!ok) {
            springBack();
        } else {
            auto saving = save(chosen);
            co_await saving;
            if (!self)
                co_return;
            ui::MessageBar::show(this, {QStringLiteral("하루 최대 교시를 %1교시로 바꿨어요.").arg(chosen),
                                        ui::MessageKind::Success});
        }
    } catch (...) {
        if (!self)
            co_return;
        springBack();
        showCurrentFailure(this, QStringLiteral("저장 실패: "));
    }
    // Reached only while the widget exists, so the drop-down is enabled again after each path that
    // completes.
    saving_ = false;
    updateEnabled();
}

}  // namespace quillory
