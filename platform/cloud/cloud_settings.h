#pragma once

#include <QString>

namespace quillory::cloud {

// The built-in demo account. Its data is read-only; the password comes from the settings, never the source.
struct DemoAccount {
    QString email;
    QString password;
    QString uid;
};

DemoAccount demoAccount();
// The desktop OAuth client's identifier: the audience a Google id token must carry. None ships: empty
// until the installation configures its own client.
QString googleOAuthClientId();

}  // namespace quillory::cloud
