#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

namespace quillory::http {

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
