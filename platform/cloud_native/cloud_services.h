#pragma once

#include "platform/cloud/cloud_settings.h"
#include "platform/cloud_native/access_rules.h"
#include "platform/cloud_native/account_service.h"
#include "platform/cloud_native/document_store.h"
#include "platform/cloud_native/sqlite_database.h"
#include "platform/cloud_native/store_folder.h"

#include <QString>

#include <memory>

class QThread;

namespace quillory::cloud_native {

struct CloudServicesOptions {
    QString dataFolder;  // holds the store file and the session
    cloud::DemoAccount demo;
    QString googleClientId;
    PasswordHasher::Cost passwordHashCost = PasswordHasher::Cost::Interactive;
    QString preferencesFile;  // shows, when it has content, that the program has run with a store

    // The program's options: the per-user data folder (setting "cloud.data_folder"), the built-in
    // settings and the program's preferences file.
    static CloudServicesOptions fromSettings();
};

// What the native cloud clients serve: the document store and the accounts on one database file.
class CloudServices {
public:
    static QString storeFileName() { return StoreFolder::storeFileName(); }

    // Throws StoreRefused when the store cannot be opened (the files are then left untouched), or was lost.
    explicit CloudServices(const CloudServicesOptions& options);

    const QString& storeFile() const { return database_.filePath(); }
    // Its objects belong to the thread that opened the store: one opened on a worker is handed over to the
    // thread that will use it before the worker ends. Called on the thread that opened it.
    void moveToThread(QThread* thread);

    DocumentStore& store() { return store_; }
    AccountService& accounts() { return accounts_; }
    // Why the signed-in user may not reach the path, or none.
    std::optional<QString> accessDenial(const QString& path, Access access) const;

private:
    StoreFolder folder_;
    SqliteDatabase database_;
    DocumentStore store_;
    AccountService accounts_;
};

}  // namespace quillory::cloud_native
