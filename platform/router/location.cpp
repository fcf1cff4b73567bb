/*
 * Builds, parses and prints in-application addresses as a path plus an ordered list of query
 * pairs, using QUrl and QUrlQuery for decoding and encoding.
 */
#include "platform/router/location.h"

#include <QUrl>
#include <QUrlQuery>

namespace quillory::router {

// The empty-path rule sits in the constructor, so parse and direct construction both keep it:
// "?demo=1" becomes "/" with demo=1.
Location::Location(QString path, QList<std::pair<QString, QString>> query)
    : path_(path.isEmpty() ? QStringLiteral("/") : std::move(path)), query_(std::move(query)) {}

Location Location::parse(const QString& text) {
    const QUrl url(text);
    return Location(url.path(), QUrlQuery(url).queryItems(QUrl::FullyDecoded));
}

std::optional<QString> Location::queryValue(const QString& name) const {
    // Searched in stored order, so for "?a=1&a=2" the answer is "1".
    for (const auto& [key, value] : query_) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

QString Location::toString() const {
    QUrl url;
    url.setPath(path_);
    // With no query pairs no "?" is written, so the root prints as "/" rather than "/?".
    if (!query_.isEmpty()) {
        QUrlQuery query;
        query.setQueryItems(query_);
        url.setQuery(query);
    }
    return url.toString();
}

}  // namespace quillory::router
