/*
 * Starts the cloud clients once per process with the built-in options and local persistence on.
 * The process-wide flag is set only after the start succeeds, so a failed start can be retried by
 * a later call.
 */
#include "app/core/services/firebase_service.h"

#include "app/core/constants/app_config.h"
#include "platform/cloud/cloud_app.h"

namespace quillory {
namespace {

bool initialized = false;

}  // namespace

QCoro::Task<> FirebaseService::initialize(cloud::CloudApp* app) {
    if (initialized)
        co_return;
    cloud::CloudOptions options = AppConfig::cloudOptions();
    options.persistenceEnabled = true;
    options.cacheSizeBytes = -1;
    auto start = app->initialize(options);
    co_await start;
    initialized = true;
}

bool FirebaseService::isInitialized() {
    return initialized;
}

}  // namespace quillory
