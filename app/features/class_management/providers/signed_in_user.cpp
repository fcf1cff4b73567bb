/*
 * Reduces the auth state to the signed-in user's uid through signedInUid, giving dependants a
 * narrower value to watch.
 */
#include "app/features/class_management/providers/signed_in_user.h"

#include "app/features/auth/providers/auth_providers.h"

namespace quillory {

const state::Provider<std::optional<QString>> signedInUserIdProvider([](state::Ref& ref) {
    return signedInUid(ref.watch(authStateProvider));
});

}  // namespace quillory
