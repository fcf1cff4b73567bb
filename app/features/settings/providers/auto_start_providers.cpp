#include "app/features/settings/providers/auto_start_providers.h"

namespace quillory {

QCoro::Task<bool> readAutoStartEnabled(state::Ref& ref) {
    const std::shared_ptr<AutoStartService> service = ref.read(autoStartServiceProvider);
    auto query = service->isEnabled();
    co_return co_await query;
}

}  // namespace quillory
