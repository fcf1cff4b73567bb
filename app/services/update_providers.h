#pragma once

#include "app/services/update_service.h"
#include "platform/state/state.h"

#include <memory>

namespace quillory {

inline const auto updateServiceProvider = state::Provider<std::shared_ptr<UpdateService>>(
    [](state::Ref&) { return std::make_shared<UpdateService>(); });

QCoro::Task<std::optional<UpdateInfo>> checkForUpdateOnce(state::Ref& ref);

// The result of the one update check of this run; nothing refreshes it.
inline const auto updateInfoProvider = state::FutureProvider<std::optional<UpdateInfo>>(&checkForUpdateOnce);

}  // namespace quillory
