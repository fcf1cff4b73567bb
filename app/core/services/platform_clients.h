#pragma once

#include "platform/engine/messenger.h"
#include "platform/plugins/clients/file_selector_client.h"
#include "platform/plugins/clients/window_manager_client.h"
#include "platform/state/provider.h"

#include <stdexcept>

namespace quillory {

// The engine's channels to the plug-ins; start-up binds it to the messenger the engine hands over.
inline const state::Provider<engine::Messenger*> messengerProvider([](state::Ref&) -> engine::Messenger* {
    throw std::logic_error("messengerProvider must be overridden in main");
});

inline const state::Provider<plugins::WindowManagerClient> windowManagerProvider([](state::Ref& ref) {
    return plugins::WindowManagerClient(*ref.watch(messengerProvider));
});

inline const state::Provider<plugins::FileSelectorClient> fileSelectorProvider([](state::Ref& ref) {
    return plugins::FileSelectorClient(*ref.watch(messengerProvider));
});

}  // namespace quillory
