/*
 * Builds the cloud services from the program's settings and opens them in declaration order. The
 * store folder prepares the database file, the database opens it, and the document store and the
 * accounts then share that one database. The folder is marked as opened only after every member
 * has been built, so a member that throws leaves it unmarked.
 */
#include "platform/cloud_native/cloud_services.h"

#include "platform/core/built_in_settings.h"
#include "platform/prefs/preferences_store.h"

#include <QStandardPaths>

namespace quillory::cloud_native {

CloudServicesOptions CloudServicesOptions::fromSettings() {
    // Without a "cloud.data_folder" setting, the folder is "quillory" under the platform's generic
    // data location.
    const QString defaultFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quillory");
    return CloudServicesOptions{BuiltInSettings::value(QStringLiteral("cloud.data_folder"), defaultFolder),
                                cloud::demoAccount(), cloud::googleOAuthClientId(),
                                PasswordHasher::Cost::Interactive,
                                prefs::PreferencesStore::defaultFilePath()};
}

CloudServices::CloudServices(const CloudServicesOptions& options)
    : folder_(options.dataFolder, options.preferencesFile),
      database_(folder_.prepareStoreFile()),
      store_(database_),
      accounts_(database_, AccountSettings{options.demo, options.googleClientId, folder_.sessionFile(),
                                           options.passwordHashCost}) {
    // Reached only when every member was built; a throw from any of them skips it.
    folder_.markOpened();
}

void CloudServices::moveToThread(QThread* thread) {
    // Only the AccountService is moved: it is the QObject whose signedInUserChanged signal the
    // channels connect to.
    accounts_.moveToThread(thread);
}

std::optional<QString> CloudServices::accessDenial(const QString& path, Access access) const {
    // The rules receive the signed-in user, which is empty when nobody is signed in, and the demo
    // account's uid.
    return cloud_native::accessDenial(accounts_.currentUser(), accounts_.demoAccount().uid, path, access);
}

}  // namespace quillory::cloud_native
