/*
 * Reads finished replies: a 2xx check on the status attribute, strict UTF-8 decoding of a body,
 * and a header lookup on a response.
 */
#include "platform/http/http_response.h"

#include "platform/http/http_errors.h"

#include <QNetworkReply>
#include <QStringDecoder>

namespace quillory::http {

bool hasSuccessStatus(const QNetworkReply& reply) {
    // toInt() gives 0 when the status attribute is absent, so a reply whose headers have not come
    // yet counts as unsuccessful.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

QString utf8Text(const QByteArray& body, const QUrl& url, bool cutShort) {
    // A stateful decoder keeps a character cut at the end as pending input instead of calling it malformed.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           cutShort ? QStringDecoder::Flag::Default : QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(body);
    // With Stateless, an incomplete last character is an error too. With Default it stays pending
    // in the decoder and never reaches decoded.
    if (decoder.hasError())
        throw MalformedTextError(url);
    return decoded;
}

QByteArray HttpResponse::header(const QByteArray& name) const {
    // Returns the first match in received order, so later values of a repeated header are not
    // seen.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString HttpResponse::text() const {
    return utf8Text(body, url);
}

}  // namespace quillory::http
