#pragma once

#include <QCoroTask>
#include <QUrl>

namespace quillory::engine {
class Messenger;
}

namespace quillory::plugins {

// Opens addresses in the system's browser through the URL-launcher plug-in.
//
// Channel "quillory/url_launcher", method "launch" with {"url": text} answers whether the system
// took the address (false for an address that is not complete and valid).
class UrlLauncherClient {
public:
    explicit UrlLauncherClient(engine::Messenger& messenger) : messenger_(&messenger) {}

    QCoro::Task<bool> launch(const QUrl& url) const;

private:
    engine::Messenger* messenger_;
};

}  // namespace quillory::plugins
