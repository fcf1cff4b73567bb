#pragma once

#include "platform/cloud_native/document_path.h"
#include "platform/cloud_native/query_spec.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <unordered_map>

namespace quillory::cloud_native {

struct StoredDocument {
    QString id;
    QVariantMap data;
};

// A query result entry with the version of the document it was taken from, so that an unchanged result
// is recognised without comparing data.
struct VersionedDocument {
    QString id;
    QVariantMap data;
    quint64 version = 0;
};

struct CommittedChange {
    DocumentPath path;
    std::optional<QVariantMap> data;  // none when deleted
};

// The live listeners of a store, looked up by document path and by collection, so a commit costs only
// the listeners of the collections it touched.
class StoreListeners {
public:
    using RunQuery = std::function<QList<VersionedDocument>(const QuerySpec&)>;
    using DocumentCallback = std::function<void(const std::optional<QVariantMap>&)>;
    using QueryCallback = std::function<void(const QList<StoredDocument>&)>;

    explicit StoreListeners(RunQuery runQuery);

    quint64 addDocument(const DocumentPath& path, const std::optional<QVariantMap>& current,
                        DocumentCallback callback);
    quint64 addQuery(const QuerySpec& query, QueryCallback callback);
    void remove(quint64 id);
    void notify(const QList<CommittedChange>& changes);

private:
    struct DocumentListener {
        QString path;
        DocumentCallback callback;
    };
    struct QueryListener {
        QuerySpec query;
        QueryCallback callback;
        QList<QPair<QString, quint64>> result;
        QSet<QString> resultIds;
        bool delivered = false;
    };

    void deliver(QueryListener& listener, const QList<VersionedDocument>& documents);
    bool touches(const QueryListener& listener, const QList<const CommittedChange*>& changes) const;

    RunQuery runQuery_;
    quint64 nextId_ = 1;
    std::unordered_map<quint64, DocumentListener> documentListeners_;
    std::unordered_map<quint64, QueryListener> queryListeners_;
    QHash<QString, QList<quint64>> documentListenersByPath_;
    QHash<QString, QList<quint64>> queryListenersByCollection_;
};

}  // namespace quillory::cloud_native
