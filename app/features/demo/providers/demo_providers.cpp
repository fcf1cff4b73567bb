/*
 * Decides whether the demo account is signed in by comparing the signed-in user's uid with the
 * configured demo uid.
 */
#include "app/features/demo/providers/demo_providers.h"

#include "app/core/constants/app_config.h"
#include "app/features/auth/providers/auth_providers.h"

namespace quillory {

const state::Provider<bool> isDemoUserProvider([](state::Ref& ref) {
    const auto signIn = ref.watch(authStateProvider);
    if (signIn.kind() != state::AsyncValue<std::optional<cloud::AuthUser>>::Kind::data)
        return false;
    // A data event can still hold no user, which means signed out.
    const std::optional<cloud::AuthUser>& user = *signIn.value();
    return user && user->uid == AppConfig::demoUid();
});

}  // namespace quillory
