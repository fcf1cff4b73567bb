/*
 * Gives the plug-in clients, each built on the messenger from `messengerProvider`. That provider
 * has no value of its own and throws unless the container overrides it, so each client here
 * depends on that override being in place.
 */
#include "app/core/services/platform_clients.h"

#include <stdexcept>

namespace quillory {

const state::Provider<engine::Messenger*> messengerProvider([](state::Ref&) -> engine::Messenger* {
    throw std::logic_error("messengerProvider must be overridden in main");
});

const state::Provider<plugins::WindowManagerClient> windowManagerProvider([](state::Ref& ref) {
    return plugins::WindowManagerClient(*ref.watch(messengerProvider));
});

const state::Provider<plugins::FileSelectorClient> fileSelectorProvider([](state::Ref& ref) {
    return plugins::FileSelectorClient(*ref.watch(messengerProvider));
});

const state::Provider<plugins::UrlLauncherClient> urlLauncherProvider([](state::Ref& ref) {
    return plugins::UrlLauncherClient(*ref.watch(messengerProvider));
});

}  // namespace quillory
