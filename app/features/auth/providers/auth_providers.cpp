/*
 * Connects the account feature to the state container. Two root providers throw until main
 * overrides them. The database and account client come from the cloud app, and the repository is
 * built from those plus the Google client, the preferences store and the browser launcher. The
 * sign-in state is streamed from the repository's auth changes, and signedInUid and isSignedIn
 * read the uid out of it. Each provider watches its inputs, so an override of the cloud app or the
 * preferences store reaches the repository and the sign-in stream.
 */
#include "app/features/auth/providers/auth_providers.h"

#include <QDesktopServices>

namespace quillory {

// Wraps the synchronous Qt call in a task so it matches the BrowserLauncher signature; the task
// yields whether Qt could hand the URL to the system.
QCoro::Task<bool> openInSystemBrowser(QUrl url) {
    co_return QDesktopServices::openUrl(url);
}

std::shared_ptr<AuthRepository> buildAuthRepository(state::Ref& ref) {
    return std::make_shared<AuthRepository>(
        ref.watch(firebaseAuthProvider), ref.watch(googleSignInProvider), ref.watch(firestoreProvider),
        ref.watch(sharedPreferencesProvider), ref.watch(externalBrowserProvider));
}

std::optional<QString> signedInUid(const state::AsyncValue<std::optional<cloud::AuthUser>>& authState) {
    // value() is itself optional. The outer level is empty before the first delivery, and the
    // inner one is empty while signed out; both cases give no uid.
    const std::optional<std::optional<cloud::AuthUser>>& current = authState.value();
    if (!current || !*current)
        return std::nullopt;
    return (*current)->uid;
}

bool isSignedIn(state::Ref& ref) {
    return signedInUid(ref.watch(authStateProvider)).has_value();
}

const state::Provider<prefs::PreferencesStore*> sharedPreferencesProvider(
    [](state::Ref&) -> prefs::PreferencesStore* {
        throw state::UnimplementedError("sharedPreferencesProvider must be overridden in main");
    });

const state::Provider<cloud::CloudApp*> cloudAppProvider([](state::Ref&) -> cloud::CloudApp* {
    throw state::UnimplementedError("cloudAppProvider must be overridden in main");
});

const state::Provider<cloud::CloudDatabase*> firestoreProvider([](state::Ref& ref) {
    return &ref.watch(cloudAppProvider)->database();
});

const state::Provider<cloud::AuthClient*> firebaseAuthProvider([](state::Ref& ref) {
    return &ref.watch(cloudAppProvider)->auth();
});

const state::Provider<std::shared_ptr<GoogleSignInClient>> googleSignInProvider([](state::Ref&) {
    return std::make_shared<GoogleSignInClient>();
});

const state::Provider<GoogleOAuthDesktop::BrowserLauncher> externalBrowserProvider(
    [](state::Ref&) -> GoogleOAuthDesktop::BrowserLauncher { return &openInSystemBrowser; });

const state::Provider<std::shared_ptr<AuthRepository>> authRepositoryProvider(&buildAuthRepository);

const state::StreamProvider<std::optional<cloud::AuthUser>> authStateProvider([](state::Ref& ref) {
    return ref.watch(authRepositoryProvider)->authStateChanges();
});

}  // namespace quillory
