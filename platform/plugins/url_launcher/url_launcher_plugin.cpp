/*
 * Serves the URL-launcher channel with its one method, "launch", which hands the call's "url"
 * argument to the desktop's default handler and answers true or false for whether it was opened.
 */
#include "platform/plugins/url_launcher/url_launcher_plugin.h"

#include "platform/engine/engine.h"
#include "platform/plugins/channel_names.h"

#include <QDesktopServices>
#include <QUrl>

namespace quillory::plugins {
namespace {

void handleUrlLauncherCall(const QString& method, const QVariant& arguments,
                           const engine::MethodReply& reply) {
    if (method != QLatin1String("launch")) {
        reply.notImplemented();
        return;
    }
    // StrictMode makes malformed text invalid instead of being tolerantly corrected; a missing
    // "url" gives empty text, which is relative and is answered false.
    const QUrl url(arguments.toMap().value("url").toString(), QUrl::StrictMode);
    // Only a complete address goes to the system; anything else could not be opened.
    reply.success(url.isValid() && !url.isRelative() && QDesktopServices::openUrl(url));
}

}  // namespace
}  // namespace quillory::plugins

void UrlLauncherPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    registrar->messenger().setMethodHandler(quillory::plugins::channels::urlLauncher,
                                            quillory::plugins::handleUrlLauncherCall);
}
