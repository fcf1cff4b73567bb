#pragma once

#include "platform/state/provider.h"

namespace quillory {

// True exactly while the signed-in user is the built-in demo account (false while loading, signed out
// or failed); recomputed on every event of the sign-in state.
extern const state::Provider<bool> isDemoUserProvider;

}  // namespace quillory
