/*
 * Shows the to-do list on a dashboard card and writes the user's changes. A state consumer watches
 * the to-do provider and calls refresh, which picks the loading, empty or list page of a stacked
 * widget. showItems keeps the sorted items, and for the full card every item. placeRows reuses
 * rows by position and creates the missing ones, while placeRest adds the remainder a few at a
 * time after the first paint. Each row's signals lead to toggle, remove or edit, which write
 * through the repository read at that moment. Failures go to the window's message bar, and a
 * delete offers an undo that restores the item.
 */
#include "app/features/todo/widgets/todo_section_card.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/todo/providers/todo_providers.h"
#include "app/features/todo/utils/todo_order.h"
#include "app/features/todo/widgets/todo_edit_dialog.h"
#include "app/features/todo/widgets/todo_row.h"
#include "app/shared/widgets/pastel_spinner.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/after_first_paint.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quillory {

namespace {

// These values are the stacked widget's page indices and must match the insertWidget order in
// buildParts.
enum Page { loadingPage, emptyPage, listPage };

// How long the undo offer after a delete stays on screen.
constexpr int kUndoMs = 5000;

QWidget* emptyState(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->addStretch(1);
    column->addWidget(new GlyphLabel(ui::icons::checklist, 32, glyph_colors::tertiary, box), 0,
                      Qt::AlignHCenter);
    auto* text = new QLabel(QStringLiteral("할 일이 없어요"), box);
    ui::setTextColor(text, ui::TextColor::Secondary);
    column->addWidget(text, 0, Qt::AlignHCenter);
    auto* hint = new QLabel(QStringLiteral("+ 버튼을 눌러 추가하세요"), box);
    ui::setTextRole(hint, ui::TextRole::Caption);
    ui::setTextColor(hint, ui::TextColor::Tertiary);
    column->addWidget(hint, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return box;
}

void showCardFailure(QWidget* context, const QString& text) {
    // Failures stay on screen for 4000 ms.
    ui::MessageBar::show(context, ui::Message{text, ui::MessageKind::Failure, 4000});
}

// Puts a deleted item back; the card may be gone by then, the window that showed the offer is not.
QCoro::Task<> restoreTodo(std::shared_ptr<TodoRepository> repository, TodoItem item,
                          std::optional<QString> uid, QPointer<QWidget> window) {
    // Nobody was signed in at the delete: there is nobody to give it back to.
    if (!uid)
        co_return;
    try {
        // The restore uses the item and user id captured at the delete, not whoever is signed in
        // when undo is pressed.
        auto restoring = repository->restore(std::move(item), *uid);
        co_await restoring;
    } catch (...) {
        if (window)
            showCardFailure(window, QStringLiteral("되돌리기 실패: ") + errorText(std::current_exception()));
    }
}

}  // namespace

// The parts are built first because the DashboardCard base needs the body and trailing button
// inside its Options before this class's members exist.
TodoSectionCard::TodoSectionCard(bool compact, QWidget* parent)
    : TodoSectionCard(compact, buildParts(compact), parent) {}

TodoSectionCard::TodoSectionCard(bool compact, Parts parts, QWidget* parent)
    : DashboardCard(
          Options{
              .title = QStringLiteral("해야할 일"),
              .icon = ui::icons::checkCircle,
              .accentColor = &AppColorsExtension::pastelMint,
              .body = parts.pages,
              .trailing = parts.add,
              .expandBody = !compact,
          },
          parent),
      compact_(compact),
      pages_(parts.pages),
      rows_(parts.rows) {
    connect(parts.add, &QToolButton::clicked, this, [this] { add(); });
    // The consumer must exist before the first refresh, which reads through it; after that it
    // calls refresh again whenever what refresh watched changes.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

TodoSectionCard::Parts TodoSectionCard::buildParts(bool compact) {
    // Created without a parent; the card takes the stack as its body.
    auto* pages = new QStackedWidget;
    auto* loading = new QWidget(pages);
    auto* loadingBox = new QVBoxLayout(loading);
    loadingBox->addWidget(new PastelSpinner(20, &AppColorsExtension::pastelMint, loading), 0,
                          Qt::AlignCenter);
    pages->insertWidget(loadingPage, loading);
    pages->insertWidget(emptyPage, emptyState(pages));
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    // A compact list is added as it is, so the card takes the rows' own height. The full list gets
    // a trailing stretch that keeps the rows at the top and scrolls inside the card.
    if (compact) {
        pages->insertWidget(listPage, list);
    } else {
        rows->addStretch(1);
        pages->insertWidget(listPage, ui::scrollPage(list, pages));
    }
    return {pages, rows, new ui::IconButton(ui::icons::add, QStringLiteral("할 일 추가"))};
}

QList<TodoRow*> TodoSectionCard::rows() const {
    QList<TodoRow*> shown;
    // Layout items that are not rows, such as the trailing stretch, are skipped.
    for (int index = 0; index < rows_->count(); ++index) {
        if (auto* row = qobject_cast<TodoRow*>(rows_->itemAt(index)->widget()))
            shown.append(row);
    }
    return shown;
}

void TodoSectionCard::refresh() {
    const auto todos = consumer_->watch(todosProvider);
    // The spinner appears only before any value has arrived; a reload that already has a list
    // keeps showing it.
    if (todos.isLoading() && !todos.hasValue()) {
        pages_->setCurrentIndex(loadingPage);
        return;
    }
    // A failed list reads as an empty one.
    const QList<TodoItem> items = todos.hasError() ? QList<TodoItem>() : todos.valueOr({});
    if (items.isEmpty()) {
        pages_->setCurrentIndex(emptyPage);
        // Clearing the items removes every existing row, so a later non-empty list is built
        // afresh.
        showItems({});
        return;
    }
    showItems(sortedTodos(items));
    pages_->setCurrentIndex(listPage);
}

void TodoSectionCard::showItems(const QList<TodoItem>& items) {
    // A compact card keeps at most six items; mid returns fewer when the list is shorter, for
    // example 3 of 3.
    shownItems_ = compact_ ? items.mid(0, kCompactRows) : items;
    placeRows(kRowsInFirstFrame);
    // A long list gets its other rows after the frame that shows the first ones, a few a turn, so the other
    // cards' data and frames are not held up behind rows below the card's fold. Work queued now would come
    // before that frame: Qt paints once the work already queued is done.
    if (rows().size() < shownItems_.size() && !restPending_) {
        // The flag stops a second refresh before the first paint from scheduling a second chain of
        // batches.
        restPending_ = true;
        ui::afterFirstPaint(this, [this] { placeRest(); });
    }
}

void TodoSectionCard::placeRest() {
    // For example, with 40 items the first frame places 12, and each turn then adds 4 (16, 20 and
    // so on), reaching 40 after seven turns.
    placeRows(rows().size() + kRowsPerTurn);
    restPending_ = rows().size() < shownItems_.size();
    if (restPending_)
        QMetaObject::invokeMethod(
            this, [this] { placeRest(); }, Qt::QueuedConnection);
}

void TodoSectionCard::placeRows(qsizetype atLeast) {
    QList<TodoRow*> existing = rows();
    // For example, 40 items with 12 existing rows and atLeast 16 gives 16. If the list shrinks to
    // 5 items while 12 rows exist, it gives 5, and the loop below removes rows 5 to 11.
    const qsizetype placed = std::min(shownItems_.size(), std::max(atLeast, existing.size()));
    const QDate today = Clock::current().today();
    for (qsizetype index = 0; index < placed; ++index) {
        // Rows are matched to items by position and rewritten by setItem, so a reorder reuses
        // widgets instead of rebuilding them.
        TodoRow* row = index < existing.size() ? existing[index] : nullptr;
        if (!row) {
            row = new TodoRow;
            connect(row, &TodoRow::toggleRequested, this,
                    [this](const TodoItem& item, bool done) { toggle(item, done); });
            connect(row, &TodoRow::deleteRequested, this, [this](const TodoItem& item) { remove(item); });
            connect(row, &TodoRow::editRequested, this, [this](const TodoItem& item) { edit(item); });
            // Inserted at its index, which keeps every row ahead of the full card's trailing
            // stretch.
            rows_->insertWidget(static_cast<int>(index), row);
        }
        row->setItem(shownItems_[index], today);
    }
    for (qsizetype index = shownItems_.size(); index < existing.size(); ++index) {
        rows_->removeWidget(existing[index]);
        // The row leaves the layout at once but is destroyed only when control returns to the
        // event loop.
        existing[index]->deleteLater();
    }
}

QCoro::Task<> TodoSectionCard::toggle(TodoItem item, bool done) {
    state::ProviderContainer& container = consumer_->container();
    // When the demo guard blocks the write, nothing is written.
    if (DemoGuard::blockWrite(this, container))
        co_return;
    const std::shared_ptr<TodoRepository> repository = container.read(todoRepositoryProvider);
    // The card may be destroyed while the write is awaited, so only a guarded pointer to the
    // window is used afterwards.
    QPointer<QWidget> window(this->window());
    try {
        // Nothing changes locally; the tick shows only when the list provider delivers the toggled
        // item.
        auto toggling = repository->toggleCompleted(item.id, done);
        co_await toggling;
    } catch (...) {
        if (window)
            showCardFailure(window, QStringLiteral("저장 실패: ") + errorText(std::current_exception()));
    }
}

QCoro::Task<> TodoSectionCard::remove(TodoItem item) {
    state::ProviderContainer& container = consumer_->container();
    if (DemoGuard::blockWrite(this, container))
        co_return;
    const std::shared_ptr<TodoRepository> repository = container.read(todoRepositoryProvider);
    // The user id is read before the delete, so undo restores for that user.
    const std::optional<QString> uid = repository->currentUid();
    QPointer<QWidget> window(this->window());
    try {
        auto removal = repository->remove(item.id);
        co_await removal;
    } catch (...) {
        if (window)
            showCardFailure(window, QStringLiteral("삭제 실패: ") + errorText(std::current_exception()));
        // A failed delete shows no undo offer.
        co_return;
    }
    if (!window)
        co_return;
    // Hides any message already showing, so this undo offer appears at once.
    ui::MessageBar::hideCurrent(window);
    ui::MessageBar::show(
        window, ui::Message{
                    .text = QStringLiteral("\"%1\" 삭제됨").arg(shownTodoTitle(item.title)),
                    .kind = ui::MessageKind::Information,
                    .durationMs = kUndoMs,
                    .actionText = QStringLiteral("되돌리기"),
                    .action = [repository, item, uid, window] { restoreTodo(repository, item, uid, window); },
                });
}

QCoro::Task<> TodoSectionCard::edit(TodoItem item) {
    // The dialog saves by itself; the list then arrives through the provider.
    auto editing = TodoEditDialog::show(this, std::move(item));
    co_await editing;
}

QCoro::Task<> TodoSectionCard::add() {
    auto adding = TodoEditDialog::show(this);
    co_await adding;
}

}  // namespace quillory
