/*
 * Passes an address to the URL-launcher channel as text and returns whether the system took it.
 */
#include "platform/plugins/clients/url_launcher_client.h"

#include "platform/engine/messenger.h"
#include "platform/plugins/channel_names.h"
#include "platform/plugins/clients/channel_call.h"

namespace quillory::plugins {

QCoro::Task<bool> UrlLauncherClient::launch(const QUrl& url) const {
    // FullyEncoded keeps reserved and non-ASCII characters percent-encoded in the text that is
    // sent.
    return boolResult(messenger_->invoke(channels::urlLauncher, "launch",
                                         QVariantMap{{"url", url.toString(QUrl::FullyEncoded)}}));
}

}  // namespace quillory::plugins
