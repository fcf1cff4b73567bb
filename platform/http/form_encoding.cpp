/*
 * Joins name=value pairs with '&', percent-encoding each name and value through
 * QUrl::toPercentEncoding; the form variant then writes each encoded blank as '+'.
 */
#include "platform/http/form_encoding.h"

#include <QUrl>

namespace quillory::http {

namespace {

QByteArray encode(const Parameters& parameters, bool blanksAsPlus) {
    QByteArray encoded;
    for (const auto& [name, value] : parameters) {
        if (!encoded.isEmpty())
            encoded += '&';
        QByteArray pair = QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
        // Only "%20" is rewritten, and a literal '+' was already encoded as "%2B", so it can never
        // be read back as a blank.
        encoded += blanksAsPlus ? pair.replace("%20", "+") : pair;
    }
    return encoded;
}

}  // namespace

QByteArray encodeQuery(const Parameters& parameters) {
    return encode(parameters, false);
}

QByteArray encodeForm(const Parameters& parameters) {
    return encode(parameters, true);
}

}  // namespace quillory::http
