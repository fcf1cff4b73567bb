#pragma once

#include "app/services/auto_start_service.h"
#include "platform/state/state.h"

#include <memory>

namespace quillory {

inline const auto autoStartServiceProvider = state::Provider<std::shared_ptr<AutoStartService>>(
    [](state::Ref&) { return std::make_shared<AutoStartService>(); });

QCoro::Task<bool> readAutoStartEnabled(state::Ref& ref);

// Read once when first watched and again after each invalidation (the settings switch invalidates it).
inline const auto autoStartEnabledProvider = state::FutureProvider<bool>(&readAutoStartEnabled);

}  // namespace quillory
