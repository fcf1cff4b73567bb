/*
 * Builds the application's router from the route table, starting at the dashboard, with a redirect
 * that reads the sign-in status and the teacher mode each time it runs. A notifier owned by the
 * router turns changes in those two states into a refresh, which runs the redirect again. The
 * sign-in listener fires on every new value; the settings listener fires only when the derived
 * teacher mode differs.
 */
#include "app/core/router/router_provider.h"

#include "app/core/router/app_redirect.h"
#include "app/core/router/app_routes.h"
#include "app/core/router/page_paths.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/settings/providers/settings_providers.h"

namespace quillory {
namespace {

using SignInState = state::AsyncValue<std::optional<cloud::AuthUser>>;
using SettingsState = state::AsyncValue<SchoolSettings>;

// Loading wins over everything else. A state that carries no value, or a value holding no user,
// counts as signed out.
SignInStatus signInStatusOf(const SignInState& signIn) {
    if (signIn.isLoading())
        return SignInStatus::Loading;
    const std::optional<cloud::AuthUser>* user = signIn.value() ? &*signIn.value() : nullptr;
    return user && user->has_value() ? SignInStatus::SignedIn : SignInStatus::SignedOut;
}

// A missing value, a loading state and an error state have no teacher mode.
std::optional<TeacherMode> teacherModeOf(const std::optional<SettingsState>& settings) {
    if (!settings || settings->kind() != SettingsState::Kind::data)
        return std::nullopt;
    return settings->value()->teacherMode;
}

std::shared_ptr<router::Router> buildRouter(state::Ref& ref) {
    router::RouterConfig config;
    config.routes = appRoutes();
    config.initialLocation = page_paths::dashboard;
    // The redirect keeps only the address of `ref`, so `ref` must still be alive whenever the
    // router runs its redirect.
    state::Ref* reader = &ref;
    config.redirect = [reader](const router::Location& location) {
        // Both states are read at the moment the redirect runs, so it sees the latest values; the
        // listeners below only decide when that moment comes.
        const bool specialist = reader->read(teacherModeProvider) == TeacherMode::specialist;
        return appRedirect(location, signInStatusOf(reader->read(authStateProvider)), specialist);
    };
    auto router = std::make_shared<router::Router>(std::move(config));

    // The notifier belongs to the router, so both go with the provider.
    auto* notifier = new RouterRefreshNotifier;
    notifier->setParent(router.get());
    QObject::connect(notifier, &RouterRefreshNotifier::refreshRequested, router.get(),
                     &router::Router::refresh);
    ref.listen(authStateProvider, [notifier](const auto&, const auto&) { notifier->notify(); });
    ref.listen(schoolSettingsProvider,
               [notifier](const std::optional<SettingsState>& previous, const SettingsState& next) {
                   // Comparing the derived modes means a settings reload that ends with the same
                   // mode causes no refresh. Going from data to loading does count as a change:
                   // specialist against nullopt differ, so it refreshes.
                   if (teacherModeOf(previous) != teacherModeOf(next))
                       notifier->notify();
               });
    return router;
}

}  // namespace

const state::Provider<std::shared_ptr<router::Router>> routerProvider(buildRouter);

}  // namespace quillory
