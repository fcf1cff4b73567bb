/*
 * Coroutine write actions for the work-log page. Each one first asks DemoGuard whether writes are
 * blocked and returns early if so. It then reads a repository from the ambient provider container
 * and awaits the write. On an exception of any type, it shows a failure in the message bar for
 * kFailureMs, but only if the context widget still exists. The QPointer taken before the first
 * await is what lets the code skip a widget destroyed mid-write instead of touching it.
 */
#include "app/features/work_log/widgets/work_log_actions.h"

#include "app/core/theme/pastel_button.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/work_log/providers/work_log_providers.h"
#include "app/features/work_log/widgets/category_name_dialog.h"
#include "app/shared/widgets/failure_message.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/dialogs.h"

#include <QPointer>

namespace quillory {

namespace {

constexpr int kFailureMs = 4000;

}  // namespace

// The id and flag are taken by value, so they live in the coroutine frame and stay valid across
// the suspension even if the caller's copies are gone.
QCoro::Task<> setWorkLogCompleted(QWidget* context, QString id, bool done) {
    state::ProviderContainer& container = state::ProviderScope::container();
    if (DemoGuard::blockWrite(context, container))
        co_return;
    QPointer<QWidget> guard(context);
    const auto repository = container.read(workLogRepositoryProvider);
    try {
        auto writing = repository->toggleCompleted(id, done);
        co_await writing;
    } catch (...) {
        // The guard is checked because the widget may have been destroyed while the write was
        // suspended.
        if (guard)
            showCurrentFailure(guard, QStringLiteral("저장 실패: "), kFailureMs);
    }
}

QCoro::Task<> promptAddWorkLogCategory(QWidget* context) {
    if (DemoGuard::blockWrite(context, state::ProviderScope::container()))
        co_return;
    auto asked = askCategoryName(context, QStringLiteral("카테고리 추가"), &addWorkLogCategory);
    co_await asked;
}

QCoro::Task<> confirmDeleteWorkLogCategory(QWidget* context, QString name) {
    state::ProviderContainer& container = state::ProviderScope::container();
    if (DemoGuard::blockWrite(context, container))
        co_return;
    QPointer<QWidget> guard(context);
    const AppColorsExtension& colors = AppColorsContext::colors(context);
    auto asked = ui::confirm(
        context, {.title = QStringLiteral("카테고리 삭제"),
                  .message = QLatin1Char('"') + name +
                             QStringLiteral(
                                 "\" 카테고리를 삭제할까요?\n(기존 업무일지의 카테고리 이름은 남아있습니다)"),
                  .confirmText = QStringLiteral("삭제"),
                  .confirmStyleSheet = pastelButtonSheet(colors.pastelPink, colors)});
    // The answer is awaited before the repository is read. Refusal, or no repository, ends the
    // action without any write.
    const bool yes = co_await asked;
    const auto repository = container.read(workLogCategoryRepositoryProvider);
    if (!yes || !repository)
        co_return;
    try {
        auto removing = repository->remove(name);
        co_await removing;
    } catch (...) {
        if (guard)
            showCurrentFailure(guard, QStringLiteral("삭제 실패: "), kFailureMs);
        // A failed removal returns before the filter check, so the filter keeps the name the store
        // still holds.
        co_return;
    }
    // When the removed name was the active category filter, the filter is reset to nullopt, so the
    // list is no longer narrowed by a category that is gone.
    if (container.read(workLogCategoryFilterProvider) == name)
        container.read(workLogCategoryFilterProvider.notifier).setState(std::nullopt);
}

}  // namespace quillory
