#include "app/features/auth/providers/auth_providers.h"

#include <QDesktopServices>

namespace quillory {

QCoro::Task<bool> openInSystemBrowser(QUrl url) {
    co_return QDesktopServices::openUrl(url);
}

std::shared_ptr<AuthRepository> buildAuthRepository(state::Ref& ref) {
    return std::make_shared<AuthRepository>(
        ref.watch(firebaseAuthProvider), ref.watch(googleSignInProvider), ref.watch(firestoreProvider),
        ref.watch(sharedPreferencesProvider), ref.watch(externalBrowserProvider));
}

std::optional<QString> signedInUid(const state::AsyncValue<std::optional<cloud::AuthUser>>& authState) {
    const std::optional<std::optional<cloud::AuthUser>>& current = authState.value();
    if (!current || !*current)
        return std::nullopt;
    return (*current)->uid;
}

}  // namespace quillory
