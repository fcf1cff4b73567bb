#pragma once

#include "platform/state/state.h"

#include <QString>

#include <optional>

namespace quillory {

// The uid of the signed-in user, none while signed out. It changes only when the user does, so what
// watches it is rebuilt at a sign-in, a sign-out or a change of account, not at every sign-in event.
extern const state::Provider<std::optional<QString>> signedInUserIdProvider;

}  // namespace quillory
