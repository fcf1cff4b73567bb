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
extern const state::Provider<prefs::PreferencesStore*> sharedPreferencesProvider;

// The cloud app that main starts (FirebaseService::initialize) before the root view is built.
extern const state::Provider<cloud::CloudApp*> cloudAppProvider;

extern const state::Provider<cloud::CloudDatabase*> firestoreProvider;

extern const state::Provider<cloud::AuthClient*> firebaseAuthProvider;

extern const state::Provider<std::shared_ptr<GoogleSignInClient>> googleSignInProvider;

// Opens the Google consent page in the system browser.
QCoro::Task<bool> openInSystemBrowser(QUrl url);
extern const state::Provider<GoogleOAuthDesktop::BrowserLauncher> externalBrowserProvider;

std::shared_ptr<AuthRepository> buildAuthRepository(state::Ref& ref);
extern const state::Provider<std::shared_ptr<AuthRepository>> authRepositoryProvider;

// The signed-in user, or none; loading until the account client reports the state at subscription.
extern const state::StreamProvider<std::optional<cloud::AuthUser>> authStateProvider;

// The uid of the sign-in state's current value (its last delivered one, kept while reloading or failed);
// none while signed out or before the first value.
std::optional<QString> signedInUid(const state::AsyncValue<std::optional<cloud::AuthUser>>& authState);
// Whether a user is signed in now; watches the sign-in state, so a build using it follows it.
bool isSignedIn(state::Ref& ref);

}  // namespace quillory
