#pragma once

#include <QByteArray>
#include <QString>

namespace quillory {

// The small pages the sign-in listener shows in the browser after the redirect.
class OAuthResultPages {
public:
    static QByteArray success();
    // Shows the error code, HTML-escaped.
    static QByteArray failure(const QString& code);
};

}  // namespace quillory
