#pragma once

#include "platform/engine/messenger.h"
#include "platform/plugins/clients/file_selector_client.h"
#include "platform/plugins/clients/url_launcher_client.h"
#include "platform/plugins/clients/window_manager_client.h"
#include "platform/state/provider.h"

namespace quillory {

// The engine's channels to the plug-ins; start-up binds it to the messenger the engine hands over.
extern const state::Provider<engine::Messenger*> messengerProvider;

extern const state::Provider<plugins::WindowManagerClient> windowManagerProvider;

extern const state::Provider<plugins::FileSelectorClient> fileSelectorProvider;

extern const state::Provider<plugins::UrlLauncherClient> urlLauncherProvider;

}  // namespace quillory
