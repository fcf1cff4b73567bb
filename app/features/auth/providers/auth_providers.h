#pragma once

#include "app/data/repositories/auth_repository.h"
#include "app/services/google_oauth_desktop.h"
#include "app/services/google_sign_in_client.h"
#include "platform/cloud/cloud_app.h"
#include "platform/prefs/preferences_store.h"
#include "platform/state/state.h"

#include <memory>
#include <optional>

namespace quillory {

// The key-value preferences store that main opens before the root view is built.
inline const auto sharedPreferencesProvider =
    state::Provider<prefs::PreferencesStore*>([](state::Ref&) -> prefs::PreferencesStore* {
        throw state::UnimplementedError("sharedPreferencesProvider must be overridden in main");
    });

// The cloud app that main starts (FirebaseService::initialize) before the root view is built.
inline const auto cloudAppProvider = state::Provider<cloud::CloudApp*>([](state::Ref&) -> cloud::CloudApp* {
    throw state::UnimplementedError("cloudAppProvider must be overridden in main");
});

inline const auto firestoreProvider = state::Provider<cloud::CloudDatabase*>(
    [](state::Ref& ref) { return &ref.watch(cloudAppProvider)->database(); });

inline const auto firebaseAuthProvider =
    state::Provider<cloud::AuthClient*>([](state::Ref& ref) { return &ref.watch(cloudAppProvider)->auth(); });

inline const auto googleSignInProvider = state::Provider<std::shared_ptr<GoogleSignInClient>>(
    [](state::Ref&) { return std::make_shared<GoogleSignInClient>(); });

// Opens the Google consent page in the system browser.
QCoro::Task<bool> openInSystemBrowser(QUrl url);
inline const auto externalBrowserProvider = state::Provider<GoogleOAuthDesktop::BrowserLauncher>(
    [](state::Ref&) -> GoogleOAuthDesktop::BrowserLauncher { return &openInSystemBrowser; });

std::shared_ptr<AuthRepository> buildAuthRepository(state::Ref& ref);
inline const auto authRepositoryProvider =
    state::Provider<std::shared_ptr<AuthRepository>>(&buildAuthRepository);

// The signed-in user, or none; loading until the account client reports the state at subscription.
inline const auto authStateProvider = state::StreamProvider<std::optional<cloud::AuthUser>>(
    [](state::Ref& ref) { return ref.watch(authRepositoryProvider)->authStateChanges(); });

// The uid of the sign-in state's current value (its last delivered one, kept while reloading or failed);
// none while signed out or before the first value.
std::optional<QString> signedInUid(const state::AsyncValue<std::optional<cloud::AuthUser>>& authState);

}  // namespace quillory
