#include "platform/cloud_native/cloud_services.h"

#include "platform/core/built_in_settings.h"

#include <QDir>
#include <QStandardPaths>

namespace quillory::cloud_native {
namespace {

QString storeFilePath(const QString& folder) {
    if (!QDir().mkpath(folder))
        throw StorageError(QStringLiteral("The data folder %1 cannot be created.").arg(folder));
    return QDir(folder).filePath(CloudServices::storeFileName());
}

}  // namespace

CloudServicesOptions CloudServicesOptions::fromSettings() {
    const QString defaultFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quillory");
    return CloudServicesOptions{BuiltInSettings::value(QStringLiteral("cloud.data_folder"), defaultFolder),
                                cloud::demoAccount(), cloud::googleOAuthClientId()};
}

CloudServices::CloudServices(const CloudServicesOptions& options)
    : database_(storeFilePath(options.dataFolder)),
      store_(database_),
      accounts_(database_, AccountSettings{options.demo, options.googleClientId,
                                           QDir(options.dataFolder).filePath(QStringLiteral("session.json")),
                                           options.passwordHashCost}) {}

std::optional<QString> CloudServices::accessDenial(const QString& path, Access access) const {
    return cloud_native::accessDenial(accounts_.currentUser(), accounts_.demoAccount().uid, path, access);
}

}  // namespace quillory::cloud_native
