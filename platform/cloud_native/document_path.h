#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>

namespace quillory::cloud_native {

// "coll/doc/coll/doc": a document is named by its collection's path and its id.
struct DocumentPath {
    QString collection;
    QString id;

    QString full() const { return collection + QLatin1Char('/') + id; }
    friend bool operator==(const DocumentPath&, const DocumentPath&) = default;
    friend size_t qHash(const DocumentPath& path, size_t seed = 0) noexcept {
        return qHashMulti(seed, path.collection, path.id);
    }
};

// Throw CloudError "invalid-argument" for an empty segment or the wrong number of segments.
DocumentPath parseDocumentPath(const QString& path);
QString parseCollectionPath(const QString& path);
// A dotted field path ("marks.12") split into its names.
QStringList splitFieldPath(const QString& dotted);

}  // namespace quillory::cloud_native
