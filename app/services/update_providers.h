#pragma once

#include "app/services/update_service.h"
#include "platform/state/state.h"

#include <memory>

namespace quillory {

extern const state::Provider<std::shared_ptr<UpdateService>> updateServiceProvider;

QCoro::Task<std::optional<UpdateInfo>> checkForUpdateOnce(state::Ref& ref);

// The result of the one update check of this run; nothing refreshes it.
extern const state::FutureProvider<std::optional<UpdateInfo>> updateInfoProvider;

}  // namespace quillory
