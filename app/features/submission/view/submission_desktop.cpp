/*
 * Builds the wide submissions layout: a fixed-width card holding the item list, next to a card
 * holding the check grid. The constructor wires the list's signals. It then creates a state
 * consumer whose changes rerun refresh(). refresh() watches the items, the shared selection and
 * the students, then picks what each card's AsyncBody shows. Adding, editing and deleting go
 * through CreateItemDialog and the submission repository. The selection is written through its
 * provider's notifier, so every layout sees it.
 */
#include "app/features/submission/view/submission_desktop.h"

#include "app/core/utils/error_text.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/submission/providers/submission_providers.h"
#include "app/features/submission/view/submission_header.h"
#include "app/features/submission/widgets/create_item_dialog.h"
#include "app/features/submission/widgets/student_check_grid.h"
#include "app/features/submission/widgets/submission_item_list.h"
#include "app/shared/widgets/async_body.h"
#include "platform/state/consumer.h"
#include "platform/ui/card.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

constexpr int kListWidth = 280;

// Both cards get a QVBoxLayout here, and the constructor depends on that when it casts
// listPanel->layout() and adds widgets to it.
ui::Card* panel(QWidget* parent) {
    auto* card = new ui::Card(parent);
    card->setStyleSheet(QStringLiteral("quillory--ui--Card { border-radius: 16px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    return card;
}

}  // namespace

DesktopSubmission::DesktopSubmission(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(new SubmissionHeader(this));

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    ui::Card* listPanel = panel(this);
    listPanel->setFixedWidth(kListWidth);
    auto* head = new QHBoxLayout;
    auto* heading = new QLabel(QStringLiteral("항목 목록"), listPanel);
    ui::setTextRole(heading, ui::TextRole::LabelStrong);
    head->addWidget(heading, 1);
    add_ = new QPushButton(QStringLiteral("항목 추가"), listPanel);
    add_->setProperty("variant", QStringLiteral("filled"));
    add_->setCursor(Qt::PointingHandCursor);
    // The coroutine's task is not kept; its QPointer guard covers the page closing while the
    // dialog is open.
    connect(add_, &QPushButton::clicked, this, [this] { openCreateDialog(); });
    head->addWidget(add_);
    static_cast<QVBoxLayout*>(listPanel->layout())->addLayout(head);
    listPanel->layout()->addWidget(new ui::Divider(listPanel));
    items_ = new SubmissionItemList(SubmissionItemTile::Style::wide);
    itemBody_ = new AsyncBody(items_, listPanel);
    listPanel->layout()->addWidget(itemBody_);
    connect(items_, &SubmissionItemList::itemTapped, this, [this](const SubmissionItem& item) {
        // consumer_ is only assigned further down, but the list can emit this signal only after
        // the constructor has finished.
        consumer_->read(selectedSubmissionIdProvider.notifier).setState(item.id);
    });
    connect(items_, &SubmissionItemList::editRequested, this,
            [this](const SubmissionItem& item) { CreateItemDialog::show(this, item); });
    connect(items_, &SubmissionItemList::deleteRequested, this,
            [this](const SubmissionItem& item) { confirmDelete(item); });
    row->addWidget(listPanel);

    ui::Card* detailPanel = panel(this);
    grid_ = new StudentCheckGrid(state::ProviderScope::container());
    detailBody_ = new AsyncBody(grid_, detailPanel);
    detailPanel->layout()->addWidget(detailBody_);
    row->addWidget(detailPanel, 1);
    column->addLayout(row, 1);

    // restyle() needs add_, and refresh() needs consumer_, so both run only after the widgets they
    // use exist.
    restyle();
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void DesktopSubmission::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        restyle();
}

// The glyph on the filled button takes the colour its label has in the current theme.
void DesktopSubmission::restyle() {
    add_->setIcon(ui::glyphIcon(ui::icons::add, ui::themeOf(this).colors.onFilledButton, 18));
}

void DesktopSubmission::refresh() {
    const auto items = consumer_->watch(submissionItemsProvider);
    const auto selected = consumer_->watch(selectedSubmissionIdProvider);
    // All three watches run before any early return, so the consumer follows each of them on every
    // pass.
    const auto students = consumer_->watch(studentsProvider);

    // Checks go in order: error, then still loading, then empty, and only then the list, which
    // also highlights the selected id.
    if (items.hasError()) {
        itemBody_->showMessage(QStringLiteral("불러오기 실패: ") + errorText(items.error()));
    } else if (!items.hasValue()) {
        itemBody_->showLoading();
    } else if (items.value()->isEmpty()) {
        itemBody_->showMessage(QStringLiteral("제출 항목이 없습니다.\n\"항목 추가\" 버튼으로 등록해주세요."));
    } else {
        items_->setItems(*items.value(), selected);
        itemBody_->showContent();
    }

    // With no selection the detail card only shows a prompt; the item list above has already been
    // updated.
    if (!selected) {
        detailBody_->showMessage(QStringLiteral("왼쪽에서 항목을 선택해주세요"));
        return;
    }
    // Only the current school year's items: a kept list of before a change is never written to.
    const QList<SubmissionItem> current = items.currentValue().value_or(QList<SubmissionItem>());
    const auto item = std::find_if(current.cbegin(), current.cend(), [&](const SubmissionItem& candidate) {
        return candidate.id == *selected;
    });
    // An id that is not among the current items, for example after a delete, shows "not found"
    // rather than the grid.
    if (item == current.cend()) {
        detailBody_->showMessage(QStringLiteral("항목을 찾을 수 없습니다"));
        return;
    }
    // The student checks use the same order as the items: error, loading, no pupils, then the grid
    // for the found item.
    if (students.hasError()) {
        detailBody_->showMessage(QStringLiteral("학생 목록 로드 실패: ") + errorText(students.error()));
    } else if (!students.currentValue()) {
        detailBody_->showLoading();
    } else if (students.value()->isEmpty()) {
        detailBody_->showMessage(
            QStringLiteral("학급 학생이 없습니다.\n학급구성 화면에서 먼저 학생을 등록해주세요."));
    } else {
        grid_->setItem(*item, *students.value());
        detailBody_->showContent();
    }
}

// Once a new item is saved, its returned id becomes the selection, but only if the page still
// exists.
QCoro::Task<> DesktopSubmission::openCreateDialog() {
    QPointer<DesktopSubmission> self(this);
    auto shown = CreateItemDialog::show(this);
    const std::optional<QString> id = co_await shown;
    if (!self || !id)
        co_return;
    consumer_->read(selectedSubmissionIdProvider.notifier).setState(*id);
}

// The item is taken by value because the coroutine runs on after the list that emitted it may have
// changed.
QCoro::Task<> DesktopSubmission::confirmDelete(SubmissionItem item) {
    QPointer<DesktopSubmission> self(this);
    auto asked =
        ui::confirm(this, {.title = QStringLiteral("항목 삭제"),
                           .message = QStringLiteral("\"%1\" 항목을 삭제하시겠습니까?").arg(item.title),
                           .confirmText = QStringLiteral("삭제")});
    const bool yes = co_await asked;
    // Nothing is written if the user declined, the page has gone, or the demo guard blocks the
    // write.
    if (!yes || !self || DemoGuard::blockWrite(this, consumer_->container()))
        co_return;
    // The container reference is taken now, while consumer_ is alive, because the code after the
    // await uses it even if the page has closed.
    state::ProviderContainer& container = consumer_->container();
    const auto repository = container.read(submissionRepositoryProvider);
    try {
        auto write = repository->deleteItem(item.id);
        co_await write;
    } catch (...) {
        // The failure bar needs the page as its parent, so it is only shown while the page exists.
        if (self)
            ui::MessageBar::show(
                this, ui::Message{QStringLiteral("삭제 실패: ") + errorText(std::current_exception()),
                                  ui::MessageKind::Failure});
        co_return;
    }
    // The selection outlives the page: it is cleared even when the page has closed meanwhile.
    auto& selection = container.read(selectedSubmissionIdProvider.notifier);
    // The selection is cleared only if it still names the deleted item; a different item chosen
    // meanwhile is kept.
    if (selection.state() == item.id)
        selection.setState(std::nullopt);
}

}  // namespace quillory
