/*
 * Exposes the update service, created on demand, and a future provider whose value is one update
 * check run through that service by checkForUpdateOnce.
 */
#include "app/services/update_providers.h"

namespace quillory {

QCoro::Task<std::optional<UpdateInfo>> checkForUpdateOnce(state::Ref& ref) {
    const std::shared_ptr<UpdateService> service = ref.read(updateServiceProvider);
    auto check = service->checkForUpdate();
    co_return co_await check;
}

const state::Provider<std::shared_ptr<UpdateService>> updateServiceProvider([](state::Ref&) {
    return std::make_shared<UpdateService>();
});

const state::FutureProvider<std::optional<UpdateInfo>> updateInfoProvider(&checkForUpdateOnce);

}  // namespace quillory
