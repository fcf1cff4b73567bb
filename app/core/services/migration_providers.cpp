#include "app/core/services/migration_providers.h"

#include "app/features/settings/providers/settings_providers.h"

#include <QCoroSignal>
#include <QObject>

namespace quillory {
namespace {

// The school year of the signed-in user's settings, once they have arrived. `decided` is emitted when
// the year is known or the wait is given up.
class SettingsYearWait : public QObject {
    Q_OBJECT

public:
    std::optional<int> year;

    void take(const state::AsyncValue<SchoolSettings>& settings) {
        if (year || settings.kind() != state::AsyncValue<SchoolSettings>::Kind::data)
            return;
        year = settings.value()->schoolYear;
        emit decided();
    }
    void giveUp() { emit decided(); }

signals:
    void decided();
};

}  // namespace

QCoro::Task<bool> migrateAfterSignIn(state::Ref& ref) {
    if (!isSignedIn(ref))
        co_return false;
    const std::shared_ptr<Phase95MigrationService> service = ref.read(phase95MigrationServiceProvider);

    // The settings provider reloads for the new user; until it delivers, its value is the defaults or
    // the previous user's, not this user's year.
    auto settings = std::make_shared<SettingsYearWait>();
    settings->take(ref.read(schoolSettingsProvider));
    if (!settings->year) {
        ref.listen(schoolSettingsProvider,
                   [settings](const std::optional<state::AsyncValue<SchoolSettings>>&,
                              const state::AsyncValue<SchoolSettings>& next) { settings->take(next); });
        ref.onDispose([settings] { settings->giveUp(); });
        auto decided = qCoro(settings.get(), &SettingsYearWait::decided);
        co_await decided;
        // Signed out or in again meanwhile, or the container (and the cloud clients with it) went away.
        if (!settings->year || !ref.mounted())
            co_return false;
    }

    auto run = service->migrateIfNeeded(*settings->year);
    co_await run;
    co_return true;
}

const state::Provider<std::shared_ptr<Phase95MigrationService>> phase95MigrationServiceProvider(
    [](state::Ref& ref) {
        auto service = std::make_shared<Phase95MigrationService>(ref.watch(firebaseAuthProvider),
                                                                 ref.watch(firestoreProvider));
        // Runs that still wait hold the service; they must not reach the clients that leave with the
        // container.
        ref.onDispose([service = std::weak_ptr(service)] {
            if (const auto alive = service.lock())
                alive->close();
        });
        return service;
    });

const state::FutureProvider<bool> phase95MigrationProvider =
    state::FutureProvider<bool>::autoDispose(&migrateAfterSignIn);

}  // namespace quillory

#include "migration_providers.moc"
