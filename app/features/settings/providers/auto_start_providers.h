#pragma once

#include "app/services/auto_start_service.h"
#include "platform/state/state.h"

#include <memory>

namespace quillory {

extern const state::Provider<std::shared_ptr<AutoStartService>> autoStartServiceProvider;

QCoro::Task<bool> readAutoStartEnabled(state::Ref& ref);

// Read once when first watched and again after each invalidation (the settings switch invalidates it).
extern const state::FutureProvider<bool> autoStartEnabledProvider;

}  // namespace quillory
