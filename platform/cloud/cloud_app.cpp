#include "platform/cloud/cloud_app.h"

#include "platform/cloud/channel_calls.h"
#include "platform/cloud/channel_names.h"

namespace quillory::cloud {
namespace {

QVariantMap optionsToWire(const CloudOptions& options) {
    return {{QStringLiteral("projectId"), options.projectId},
            {QStringLiteral("apiKey"), options.apiKey},
            {QStringLiteral("appId"), options.appId},
            {QStringLiteral("persistenceEnabled"), options.persistenceEnabled},
            {QStringLiteral("cacheSizeBytes"), options.cacheSizeBytes}};
}

}  // namespace

CloudApp::CloudApp(engine::Messenger& messenger)
    : messenger_(messenger), database_(messenger), auth_(messenger) {}

QCoro::Task<> CloudApp::initialize(CloudOptions options) {
    if (initialized_)
        co_return;
    auto start = detail::callChannel(&messenger_, channels::kCore, QStringLiteral("initialize"),
                                     optionsToWire(options), detail::toCloudError);
    co_await start;
    auto restore = auth_.initialize();
    co_await restore;
    initialized_ = true;
}

}  // namespace quillory::cloud
