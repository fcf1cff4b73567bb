/*
 * Builds the narrow submissions layout as a QStackedLayout with two steps: the item list, and a
 * detail step with back, title, edit and the check grid. It shares the selection provider with the
 * wide layout. Which step is visible comes from the local detail_ flag together with that
 * selection. refresh() is rerun by the consumer and also called directly after detail_ changes.
 * The detail step shows only if the selected id is found among the current items.
 */
#include "app/features/submission/view/submission_mobile.h"

#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/submission/providers/submission_providers.h"
#include "app/features/submission/view/submission_header.h"
#include "app/features/submission/widgets/create_item_dialog.h"
#include "app/features/submission/widgets/student_check_grid.h"
#include "app/features/submission/widgets/submission_item_list.h"
#include "app/shared/widgets/async_body.h"
#include "app/shared/widgets/elided_label.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace quillory {

MobileSubmission::MobileSubmission(QWidget* parent) : QWidget(parent) {
    steps_ = new QStackedLayout(this);

    listStep_ = new QWidget(this);
    auto* listColumn = new QVBoxLayout(listStep_);
    listColumn->setContentsMargins(12, 12, 12, 12);
    listColumn->setSpacing(12);
    // The plus shows no tooltip, but a screen reader still needs its name.
    auto* add = new ui::IconButton(ui::icons::add, QStringLiteral("항목 추가"));
    connect(add, &QAbstractButton::clicked, this, [this] { openCreateDialog(); });
    listColumn->addWidget(new SubmissionHeader(listStep_, add));
    items_ = new SubmissionItemList(SubmissionItemTile::Style::narrow);
    itemBody_ = new AsyncBody(items_, listStep_);
    listColumn->addWidget(itemBody_, 1);
    connect(items_, &SubmissionItemList::itemTapped, this,
            [this](const SubmissionItem& item) { selectItem(item.id); });
    steps_->addWidget(listStep_);

    detailStep_ = new QWidget(this);
    auto* detailColumn = new QVBoxLayout(detailStep_);
    detailColumn->setContentsMargins(12, 12, 12, 12);
    detailColumn->setSpacing(12);
    auto* top = new QHBoxLayout;
    auto* back = new ui::IconButton(ui::icons::arrowBack, QStringLiteral("뒤로"), detailStep_);
    connect(back, &QAbstractButton::clicked, this, &MobileSubmission::goBack);
    top->addWidget(back);
    detailTitle_ = new ElidedLabel(QString(), detailStep_);
    ui::setTextRole(detailTitle_, ui::TextRole::Title);
    top->addWidget(detailTitle_, 1);
    auto* edit = new ui::IconButton(ui::icons::edit, QStringLiteral("수정"), detailStep_);
    // It reads rather than watches, so a click does not subscribe the consumer to anything. The
    // dialog opens for the item whose id matches the current selection.
    connect(edit, &QAbstractButton::clicked, this, [this] {
        const auto items = consumer_->read(submissionItemsProvider).currentValue();
        const auto selected = consumer_->read(selectedSubmissionIdProvider);
        for (const SubmissionItem& item : items.value_or(QList<SubmissionItem>())) {
            if (item.id == selected)
                CreateItemDialog::show(this, item);
        }
    });
    top->addWidget(edit);
    detailColumn->addLayout(top);
    grid_ = new StudentCheckGrid(state::ProviderScope::container());
    detailBody_ = new AsyncBody(grid_, detailStep_);
    detailColumn->addWidget(detailBody_, 1);
    steps_->addWidget(detailStep_);

    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

bool MobileSubmission::showsDetail() const {
    return steps_->currentWidget() == detailStep_;
}

// refresh() is called directly because detail_ is not provider state, and no watch fires when it
// changes.
void MobileSubmission::selectItem(const QString& id) {
    consumer_->read(selectedSubmissionIdProvider.notifier).setState(id);
    detail_ = true;
    refresh();
}

void MobileSubmission::goBack() {
    detail_ = false;
    refresh();
}

QCoro::Task<> MobileSubmission::openCreateDialog() {
    QPointer<MobileSubmission> self(this);
    auto shown = CreateItemDialog::show(this);
    const std::optional<QString> id = co_await shown;
    if (!self || !id)
        co_return;
    // After a new item is saved, the view jumps straight to its detail step.
    selectItem(*id);
}

void MobileSubmission::refresh() {
    const auto items = consumer_->watch(submissionItemsProvider);
    const auto selected = consumer_->watch(selectedSubmissionIdProvider);
    const auto students = consumer_->watch(studentsProvider);

    if (items.hasError()) {
        itemBody_->showMessage(QStringLiteral("오류: ") + errorText(items.error()));
    } else if (!items.hasValue()) {
        itemBody_->showLoading();
    } else if (items.value()->isEmpty()) {
        itemBody_->showMessage(QStringLiteral("제출 항목이 없습니다."));
    } else {
        // The narrow list highlights no item, because the detail step already stands for the
        // selection.
        items_->setItems(*items.value(), std::nullopt);
        itemBody_->showContent();
    }

    const QList<SubmissionItem> current = items.currentValue().value_or(QList<SubmissionItem>());
    const auto item = std::find_if(current.cbegin(), current.cend(), [&](const SubmissionItem& candidate) {
        // With no selection, no candidate matches, so item ends up at cend().
        return selected && candidate.id == *selected;
    });
    // The list step shows when the flag is off or the selected item is missing. The flag itself
    // stays set, so if that id reappears among the items, the detail step shows again.
    if (!detail_ || item == current.cend()) {
        steps_->setCurrentWidget(listStep_);
        return;
    }
    // The title is elided to fit the row between the back and edit buttons.
    detailTitle_->setFullText(item->title);
    if (students.hasError()) {
        detailBody_->showMessage(QStringLiteral("오류: ") + errorText(students.error()));
    } else if (!students.currentValue()) {
        detailBody_->showLoading();
    } else if (students.value()->isEmpty()) {
        detailBody_->showMessage(QStringLiteral("학급 학생이 없습니다."));
    } else {
        grid_->setItem(*item, *students.value());
        detailBody_->showContent();
    }
    steps_->setCurrentWidget(detailStep_);
}

}  // namespace quillory
