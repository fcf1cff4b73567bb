#pragma once

#include "platform/state/async_value.h"

namespace quillory {

// The value received for the current inputs, or `fallback` while it loads (a value kept from before
// included) or after a failure: for readers that count a list still loading or failed as empty.
template <typename T>
T receivedOr(const state::AsyncValue<T>& value, T fallback) {
    return value.kind() == state::AsyncValue<T>::Kind::data ? *value.value() : fallback;
}

}  // namespace quillory
