/*
 * Provides one shared auto-start service and an asynchronous enabled flag that asks that service.
 * The flag is re-read only by invalidating it.
 */
#include "app/features/settings/providers/auto_start_providers.h"

namespace quillory {

QCoro::Task<bool> readAutoStartEnabled(state::Ref& ref) {
    // Uses read, not watch, so this provider depends on nothing and re-runs only when invalidated.
    const std::shared_ptr<AutoStartService> service = ref.read(autoStartServiceProvider);
    auto query = service->isEnabled();
    co_return co_await query;
}

const state::Provider<std::shared_ptr<AutoStartService>> autoStartServiceProvider([](state::Ref&) {
    return std::make_shared<AutoStartService>();
});

const state::FutureProvider<bool> autoStartEnabledProvider(&readAutoStartEnabled);

}  // namespace quillory
