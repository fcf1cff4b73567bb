#pragma once

#include "platform/cloud/auth_client.h"
#include "platform/cloud/database.h"

#include <QCoroTask>
#include <QVariantMap>

namespace quillory::cloud {

struct CloudOptions {
    QString projectId;
    QString apiKey;
    QString appId;
    bool persistenceEnabled = true;
    qint64 cacheSizeBytes = -1;  // unlimited
};

// The native side refused to open the store; it has left the store's files as it found them.
class StoreRefusedError : public CloudError {
public:
    enum class Reason {
        Damaged,   // not a store, or it fails its integrity check
        Lost,      // empty or missing although it was in use
        InUse,     // another program holds it
        Unusable,  // it cannot be opened or created
    };

    StoreRefusedError(QString code, QString message, Reason reason, QString filePath);
    Reason reason() const { return reason_; }
    const QString& filePath() const { return filePath_; }

private:
    Reason reason_;
    QString filePath_;
};

// Start-up of the cloud clients: initialise once per process; a second initialise does nothing.
class CloudApp {
public:
    explicit CloudApp(engine::Messenger& messenger);
    // Throws StoreRefusedError when the store cannot be used.
    QCoro::Task<> initialize(CloudOptions options);
    bool isInitialized() const { return initialized_; }

    CloudDatabase& database() { return database_; }
    AuthClient& auth() { return auth_; }

private:
    engine::Messenger& messenger_;
    CloudDatabase database_;
    AuthClient auth_;
    bool initialized_ = false;
};

}  // namespace quillory::cloud
