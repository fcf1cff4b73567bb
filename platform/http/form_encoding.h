#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace quillory::http {

// Named values in the order they are sent (a query or a form body).
using Parameters = QList<std::pair<QString, QString>>;

// "a=1&b=x%2By": UTF-8, every byte but the unreserved ones percent-encoded, blanks as "%20".
QByteArray encodeQuery(const Parameters& parameters);
// The form encoding of a request body: as encodeQuery, but blanks as "+".
QByteArray encodeForm(const Parameters& parameters);

}  // namespace quillory::http
