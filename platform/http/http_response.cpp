#include "platform/http/http_response.h"

#include "platform/http/http_errors.h"

#include <QStringDecoder>

namespace quillory::http {

QByteArray HttpResponse::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString HttpResponse::text() const {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(body);
    if (decoder.hasError())
        throw MalformedTextError(url);
    return decoded;
}

}  // namespace quillory::http
