#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

class QNetworkReply;

namespace quillory::http {

// Whether a reply's headers came with a 2xx status (false until they come).
bool hasSuccessStatus(const QNetworkReply& reply);

// A body as UTF-8 text; throws MalformedTextError naming `url` on malformed bytes. A body that was cut
// short may end inside a character, which is then left out.
QString utf8Text(const QByteArray& body, const QUrl& url, bool cutShort = false);

// A finished exchange with a 2xx status.
struct HttpResponse {
    QUrl url;  // after redirects
    int status = 0;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The value of a header, matched without regard to case; empty when absent.
    QByteArray header(const QByteArray& name) const;
    // The body as UTF-8 text; throws MalformedTextError on malformed bytes.
    QString text() const;
};

}  // namespace quillory::http
