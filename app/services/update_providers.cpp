#include "app/services/update_providers.h"

namespace quillory {

QCoro::Task<std::optional<UpdateInfo>> checkForUpdateOnce(state::Ref& ref) {
    const std::shared_ptr<UpdateService> service = ref.read(updateServiceProvider);
    auto check = service->checkForUpdate();
    co_return co_await check;
}

}  // namespace quillory
