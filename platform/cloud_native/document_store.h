#pragma once

#include "platform/cloud_native/document_path.h"
#include "platform/cloud_native/fault_injector.h"
#include "platform/cloud_native/query_spec.h"
#include "platform/cloud_native/store_listeners.h"
#include "platform/cloud_native/write_operation.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace quillory::cloud_native {

class SqliteDatabase;
class SqliteStatement;

using DocumentCallback = StoreListeners::DocumentCallback;
using QueryCallback = StoreListeners::QueryCallback;

// Ends a live listener; harmless after the store is gone or when called twice.
class ListenerHandle {
public:
    ListenerHandle() = default;
    ListenerHandle(std::weak_ptr<StoreListeners> listeners, quint64 id)
        : listeners_(std::move(listeners)), id_(id) {}
    void remove() const;

private:
    std::weak_ptr<StoreListeners> listeners_;
    quint64 id_ = 0;
};

// The embedded document store: documents in one SQLite table, each commit one transaction, with an
// in-memory copy of every collection read so far that queries and live listeners run against.
//
// A stored document whose bytes cannot be decoded never hides the rest of its collection: queries leave it
// out (unreadableDocuments() names it, and it is logged once), while reading it directly fails with
// "data-loss". Its bytes stay as they are until a set or a delete replaces them; a merge or an update,
// which would build on what cannot be read, fails with "data-loss".
class DocumentStore {
public:
    explicit DocumentStore(SqliteDatabase& database);
    ~DocumentStore();
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    std::optional<QVariantMap> get(const DocumentPath& path, cloud::Source source = cloud::Source::Default);
    QList<StoredDocument> query(const QuerySpec& query, cloud::Source source = cloud::Source::Default);
    // Every stored document in the sub-collections of the document `documentPath`, at any depth, readable
    // or not; the document itself is not among them.
    QList<DocumentPath> documentsBelow(const QString& documentPath);
    // The full paths of the collection's documents that queries leave out because they cannot be read.
    QStringList unreadableDocuments(const QString& collection);

    struct CommitResult {
        std::chrono::milliseconds replyDelay{0};
    };
    // All writes or none, in one transaction. Throws CloudError ("invalid-argument", "not-found", an injected
    // code, "internal").
    CommitResult commit(const QList<WriteOperation>& writes);

    // The callback gets the current state at once and again after every commit that changes it.
    ListenerHandle listenDocument(const DocumentPath& path, DocumentCallback callback);
    ListenerHandle listenQuery(const QuerySpec& query, QueryCallback callback);

    FaultInjector& faults() { return faults_; }

private:
    struct CachedDocument {
        QVariantMap data;  // kept decoded only: bytes are made again when they are needed
        quint64 version = 0;
    };
    using Collection = std::map<QString, CachedDocument>;
    struct Change;

    Collection& collection(const QString& path);
    QList<VersionedDocument> evaluate(const QuerySpec& query);
    const CachedDocument* cached(const DocumentPath& path);
    // Whether the document's stored bytes could not be decoded (its collection loaded already).
    bool isUnreadable(const DocumentPath& path) const;
    void failIfUnreadable(const DocumentPath& path);
    void failIfReadsFail(cloud::Source source) const;
    QList<Change> stage(const QList<WriteOperation>& writes);
    void persist(const QList<Change>& changes);
    void apply(const QList<Change>& changes);

    SqliteDatabase& database_;
    std::unique_ptr<SqliteStatement> selectCollection_;
    std::unique_ptr<SqliteStatement> upsert_;
    std::unique_ptr<SqliteStatement> remove_;
    std::unique_ptr<SqliteStatement> selectBelow_;
    std::unordered_map<QString, Collection> collections_;  // references stay valid as it grows
    QHash<QString, QSet<QString>> unreadable_;             // document ids by collection
    quint64 nextVersion_ = 1;
    FaultInjector faults_;
    std::shared_ptr<StoreListeners> listeners_;
};

}  // namespace quillory::cloud_native
