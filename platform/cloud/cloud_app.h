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

// Start-up of the cloud clients: initialise once per process; a second initialise does nothing.
class CloudApp {
public:
    explicit CloudApp(engine::Messenger& messenger);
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
