/*
 * Starts the cloud clients: sends the options to the native core, then restores the auth session,
 * and maps a refused store to StoreRefusedError. The database and auth clients are built at
 * construction on the same messenger, before any start-up call.
 */
#include "platform/cloud/cloud_app.h"

#include "platform/cloud/channel_calls.h"
#include "platform/cloud/channel_names.h"

#include <QHash>

namespace quillory::cloud {
namespace {

// Options go out as a flat map; a cacheSizeBytes of -1 is sent unchanged.
QVariantMap optionsToWire(const CloudOptions& options) {
    return {{QStringLiteral("projectId"), options.projectId},
            {QStringLiteral("apiKey"), options.apiKey},
            {QStringLiteral("appId"), options.appId},
            {QStringLiteral("persistenceEnabled"), options.persistenceEnabled},
            {QStringLiteral("cacheSizeBytes"), options.cacheSizeBytes}};
}

// A refused store comes with why and where; any other failure is a plain CloudError.
std::exception_ptr toStartError(const engine::ChannelError& error) {
    static const QHash<QString, StoreRefusedError::Reason> reasons{
        {QStringLiteral("damaged"), StoreRefusedError::Reason::Damaged},
        {QStringLiteral("lost"), StoreRefusedError::Reason::Lost},
        {QStringLiteral("in-use"), StoreRefusedError::Reason::InUse},
        {QStringLiteral("unusable"), StoreRefusedError::Reason::Unusable}};
    const QVariantMap details = error.details().toMap();
    // A missing or unknown "reason" string finds nothing and falls back to a plain CloudError.
    const auto reason = reasons.constFind(details.value(QStringLiteral("reason")).toString());
    if (reason == reasons.cend())
        return detail::toCloudError(error);
    return std::make_exception_ptr(StoreRefusedError(error.code(), error.message(), *reason,
                                                     details.value(QStringLiteral("file")).toString()));
}

}  // namespace

StoreRefusedError::StoreRefusedError(QString code, QString message, Reason reason, QString filePath)
    : CloudError(std::move(code), std::move(message)), reason_(reason), filePath_(std::move(filePath)) {}

CloudApp::CloudApp(engine::Messenger& messenger)
    : messenger_(messenger), database_(messenger), auth_(messenger) {}

QCoro::Task<> CloudApp::initialize(CloudOptions options) {
    // Only a finished run sets the flag, so a failed start can be retried and two overlapping
    // calls both start.
    if (initialized_)
        co_return;
    auto start = detail::callChannel(&messenger_, channels::kCore, QStringLiteral("initialize"),
                                     optionsToWire(options), toStartError);
    co_await start;
    // Runs only after the core has started; a throw from either step leaves the flag false.
    auto restore = auth_.initialize();
    co_await restore;
    initialized_ = true;
}

}  // namespace quillory::cloud
