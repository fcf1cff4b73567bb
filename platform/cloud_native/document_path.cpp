/*
 * Checks slash-separated store paths and dotted field paths, throwing CloudError
 * "invalid-argument" for a malformed one. parseDocumentPath also splits a valid path into
 * collection and id.
 */
#include "platform/cloud_native/document_path.h"

#include "platform/cloud/values.h"

#include <QStringList>

#include <algorithm>

namespace quillory::cloud_native {
namespace {

void checkSegments(const QString& path, bool document) {
    const QStringList segments = path.split(QLatin1Char('/'));
    const bool wellFormed =
        std::none_of(segments.cbegin(), segments.cend(), [](const QString& s) { return s.isEmpty(); });
    // Collections sit at odd depths and documents at even ones: "users" (one segment) is a
    // collection, "users/u1" (two) a document. An empty path is one empty segment and fails both.
    if (!wellFormed || segments.size() % 2 != (document ? 0 : 1)) {
        throw cloud::CloudError(
            QStringLiteral("invalid-argument"),
            QStringLiteral("\"%1\" is not a %2 path.")
                .arg(path, document ? QStringLiteral("document") : QStringLiteral("collection")));
    }
}

}  // namespace

DocumentPath parseDocumentPath(const QString& path) {
    checkSegments(path, true);
    // The id is the last segment, so "users/u1/notes/n1" gives collection "users/u1/notes" and id
    // "n1".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return DocumentPath{path.left(slash), path.mid(slash + 1)};
}

QString parseCollectionPath(const QString& path) {
    checkSegments(path, false);
    return path;
}

QStringList splitFieldPath(const QString& dotted) {
    const QStringList path = dotted.split(QLatin1Char('.'));
    if (std::any_of(path.cbegin(), path.cend(), [](const QString& s) { return s.isEmpty(); })) {
        throw cloud::CloudError(QStringLiteral("invalid-argument"),
                                QStringLiteral("\"%1\" is not a field path.").arg(dotted));
    }
    return path;
}

}  // namespace quillory::cloud_native
