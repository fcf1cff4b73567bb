/*
 * Keeps documents as encoded blobs in one SQLite table keyed by collection and id. Each collection
 * is loaded once, on first use, into a decoded std::map that gets, queries and listeners read.
 * commit runs stage, which folds writes into cached state and drops documents whose bytes would
 * not change, then persist, one transaction, then apply, which updates the cache and notifies
 * listeners. Because apply follows persist, a failed transaction leaves cached data unchanged.
 */
#include "platform/cloud_native/document_store.h"

#include "platform/cloud_native/document_codec.h"
#include "platform/cloud_native/sqlite_database.h"
#include "platform/core/clock.h"

#include <QHash>

#include <algorithm>

namespace quillory::cloud_native {

// There is one Change per distinct path in a commit, holding the running result of its writes.
// data is nullopt when the document ends up absent.
struct DocumentStore::Change {
    DocumentPath path;
    std::optional<QVariantMap> data;
    const CachedDocument* stored = nullptr;  // the cache's copy before the commit
    QByteArray encoded;  // the new bytes, when the comparison with the stored ones made them
};

void ListenerHandle::remove() const {
    if (auto listeners = listeners_.lock())
        listeners->remove(id_);
}

DocumentStore::DocumentStore(SqliteDatabase& database) : database_(database) {
    database_.execute(
        "CREATE TABLE IF NOT EXISTS documents ("
        " collection TEXT NOT NULL, id TEXT NOT NULL, data BLOB NOT NULL,"
        " PRIMARY KEY (collection, id)) WITHOUT ROWID");
    selectCollection_ = std::make_unique<SqliteStatement>(
        database_.handle(), "SELECT id, data FROM documents WHERE collection = ?");
    upsert_ =
        std::make_unique<SqliteStatement>(database_.handle(),
                                          "INSERT INTO documents (collection, id, data) VALUES (?, ?, ?)"
                                          " ON CONFLICT (collection, id) DO UPDATE SET data = excluded.data");
    remove_ = std::make_unique<SqliteStatement>(database_.handle(),
                                                "DELETE FROM documents WHERE collection = ? AND id = ?");
    // Collections below a document share the prefix "path/"; '0' is the character after '/'.
    selectBelow_ = std::make_unique<SqliteStatement>(
        database_.handle(), "SELECT collection, id FROM documents WHERE collection >= ? AND collection < ?");
    listeners_ = std::make_shared<StoreListeners>([this](const QuerySpec& query) { return evaluate(query); });
}

DocumentStore::~DocumentStore() = default;

// Matching documents come in id order. Sorting is stable and happens only for a sort field, so
// ties keep id order, and the limit is applied last: five matches with limit 2 return the first
// two after sorting.
QList<VersionedDocument> DocumentStore::evaluate(const QuerySpec& query) {
    QList<VersionedDocument> result;
    for (const auto& [id, document] : collection(query.collection)) {
        if (query.matches(document.data))
            result.append(VersionedDocument{id, document.data, document.version});
    }
    // Documents come in id order; only an ordered query needs sorting.
    if (query.sortField()) {
        std::stable_sort(result.begin(), result.end(),
                         [&query](const VersionedDocument& a, const VersionedDocument& b) {
                             return query.before(a.id, a.data, b.id, b.data);
                         });
    }
    if (query.limit && result.size() > *query.limit)
        result.resize(*query.limit);
    return result;
}

// Returns the cached collection, or reads all its rows once and gives each document a fresh
// version. An undecodable row is left out, recorded in unreadable_ and warned about once. A
// storage error becomes "data-loss" and caches nothing, so the next call reads again.
DocumentStore::Collection& DocumentStore::collection(const QString& path) {
    if (const auto it = collections_.find(path); it != collections_.end())
        return it->second;
    Collection documents;
    const StatementReset reset(*selectCollection_);
    selectCollection_->bind(1, path);
    try {
        while (selectCollection_->step()) {
            const QString id = selectCollection_->text(0);
            const QByteArray encoded = selectCollection_->blob(1);
            try {
                documents.emplace(id, CachedDocument{decodeDocument(encoded), nextVersion_++});
            } catch (const cloud::CloudError&) {
                unreadable_[path].insert(id);
                const QString full = DocumentPath{path, id}.full();
                qWarning(
                    "The stored document %s cannot be read; queries leave it out and its bytes are kept.",
                    qPrintable(full));
            }
        }
    } catch (const StorageError& error) {
        throw cloud::CloudError(QStringLiteral("data-loss"), QString::fromUtf8(error.what()));
    }
    return collections_.emplace(path, std::move(documents)).first->second;
}

const DocumentStore::CachedDocument* DocumentStore::cached(const DocumentPath& path) {
    const Collection& documents = collection(path.collection);
    const auto it = documents.find(path.id);
    return it == documents.end() ? nullptr : &it->second;
}

// Asks SQLite rather than the cache, so it includes collections never loaded and unreadable rows.
QList<DocumentPath> DocumentStore::documentsBelow(const QString& documentPath) {
    QList<DocumentPath> paths;
    const StatementReset reset(*selectBelow_);
    // For "users/u1" the range is ["users/u1/", "users/u10"). It takes "users/u1/notes" and deeper
    // paths, but not "users/u10", which sorts at the upper bound, nor the collection "users"
    // itself.
    selectBelow_->bind(1, documentPath + QLatin1Char('/'));
    selectBelow_->bind(2, documentPath + QLatin1Char('0'));
    try {
        while (selectBelow_->step())
            paths.append(DocumentPath{selectBelow_->text(0), selectBelow_->text(1)});
    } catch (const StorageError& error) {
        throw cloud::CloudError(QStringLiteral("data-loss"), QString::fromUtf8(error.what()));
    }
    return paths;
}

// Loading the collection first fills unreadable_ for it, and sorting makes the answer independent
// of hash order.
QStringList DocumentStore::unreadableDocuments(const QString& collectionPath) {
    collection(collectionPath);
    QStringList paths;
    for (const QString& id : unreadable_.value(collectionPath))
        paths << DocumentPath{collectionPath, id}.full();
    paths.sort();
    return paths;
}

bool DocumentStore::isUnreadable(const DocumentPath& path) const {
    const auto ids = unreadable_.constFind(path.collection);
    return ids != unreadable_.cend() && ids->contains(path.id);
}

// Loads the collection before asking, since isUnreadable only knows collections already read.
void DocumentStore::failIfUnreadable(const DocumentPath& path) {
    collection(path.collection);
    if (isUnreadable(path)) {
        throw cloud::CloudError(QStringLiteral("data-loss"),
                                QStringLiteral("The stored document %1 cannot be read.").arg(path.full()));
    }
}

void DocumentStore::failIfReadsFail(cloud::Source source) const {
    if (const auto code = faults_.readFailure(source)) {
        throw cloud::CloudError(*code, QStringLiteral("Reads from this source are failing."));
    }
}

// An injected read failure is checked before the unreadable mark. A missing document returns
// nullopt rather than throwing.
std::optional<QVariantMap> DocumentStore::get(const DocumentPath& path, cloud::Source source) {
    failIfReadsFail(source);
    failIfUnreadable(path);
    const CachedDocument* document = cached(path);
    if (!document)
        return std::nullopt;
    return document->data;
}

// Unreadable documents are absent from the cache, so they are left out here without an error.
QList<StoredDocument> DocumentStore::query(const QuerySpec& query, cloud::Source source) {
    failIfReadsFail(source);
    QList<StoredDocument> result;
    for (const VersionedDocument& document : evaluate(query)) {
        result.append(StoredDocument{document.id, document.data});
    }
    return result;
}

// An injected failure throws before anything is staged. With no real change there is no
// transaction and no notification, but the reply delay is still returned.
DocumentStore::CommitResult DocumentStore::commit(const QList<WriteOperation>& writes) {
    const FaultInjector::CommitFault fault = faults_.nextCommit();
    if (fault.failureCode)
        throw cloud::CloudError(*fault.failureCode, QStringLiteral("The commit failed."));
    const QList<Change> changes = stage(writes);
    if (!changes.isEmpty()) {
        persist(changes);
        apply(changes);
    }
    return CommitResult{fault.replyDelay};
}

// All writes share one commit time. Writes to the same path fold into one Change in order, so a
// set followed by an update builds on the set. Only a path's first write checks for unreadable
// bytes.
QList<DocumentStore::Change> DocumentStore::stage(const QList<WriteOperation>& writes) {
    const auto commitTime = cloud::Timestamp::fromDateTime(Clock::current().now());
    QHash<DocumentPath, qsizetype> indexByPath;
    indexByPath.reserve(writes.size());
    QList<Change> staged;
    staged.reserve(writes.size());
    for (const WriteOperation& write : writes) {
        auto found = indexByPath.constFind(write.path);
        if (found == indexByPath.cend()) {
            if (write.kind == WriteOperation::Kind::Merge || write.kind == WriteOperation::Kind::Update)
                failIfUnreadable(write.path);
            const CachedDocument* stored = cached(write.path);
            staged.append(Change{write.path, stored ? std::optional(stored->data) : std::nullopt, stored});
            found = indexByPath.insert(write.path, staged.size() - 1);
        }
        Change& change = staged[found.value()];
        change.data = applyWrite(write, change.data, commitTime);
    }
    // Only documents whose stored form really changes are written and announced: the same data gives the
    // same bytes, and the bytes tell a number from a whole number and a missing field from a null one.
    QList<Change> changes;
    changes.reserve(staged.size());
    QByteArray before;
    for (Change& change : staged) {
        const CachedDocument* stored = change.stored;
        const bool unreadable = isUnreadable(change.path);
        // A delete of a document that never existed is dropped, and so is a set giving identical
        // bytes. Replacing the integer 1 with the double 1.0 changes the bytes and is kept. An
        // unreadable document is always written, so its bad bytes get replaced.
        bool unchanged = !unreadable && !change.data && !stored;
        if (!unreadable && change.data && stored) {
            encodeDocumentInto(stored->data, before);
            encodeDocumentInto(*change.data, change.encoded);
            unchanged = before == change.encoded;
        }
        if (!unchanged)
            changes.append(std::move(change));
    }
    return changes;
}

// Every upsert and delete runs inside one transaction, committed only after all statements have
// stepped. A storage error becomes "internal" before that commit is reached.
void DocumentStore::persist(const QList<Change>& changes) {
    try {
        SqliteTransaction transaction(database_);
        QByteArray encoded;
        for (const Change& change : changes) {
            SqliteStatement& statement = change.data ? *upsert_ : *remove_;
            const StatementReset reset(statement);
            statement.bind(1, change.path.collection);
            statement.bind(2, change.path.id);
            if (change.data) {
                const QByteArray* bytes = &change.encoded;
                // Empty means no comparison was made, for a new document or one replacing
                // unreadable bytes, so the document is encoded now into a buffer shared across the
                // loop.
                if (bytes->isEmpty()) {
                    encodeDocumentInto(*change.data, encoded);
                    bytes = &encoded;
                }
                statement.bind(3, *bytes);
            }
            statement.step();
        }
        transaction.commit();
    } catch (const StorageError& error) {
        throw cloud::CloudError(QStringLiteral("internal"),
                                QStringLiteral("The store could not save the commit: %1").arg(error.what()));
    }
}

// Runs only after persist succeeded. Each kept document gets a new version and loses any
// unreadable mark, since its stored bytes were just replaced or removed. Listeners hear of the
// whole commit once.
void DocumentStore::apply(const QList<Change>& changes) {
    QList<CommittedChange> committed;
    committed.reserve(changes.size());
    for (const Change& change : changes) {
        Collection& documents = collection(change.path.collection);
        if (const auto unreadable = unreadable_.find(change.path.collection); unreadable != unreadable_.end())
            unreadable->remove(change.path.id);
        if (change.data) {
            documents[change.path.id] = CachedDocument{*change.data, nextVersion_++};
        } else {
            documents.erase(change.path.id);
        }
        committed.append(CommittedChange{change.path, change.data});
    }
    listeners_->notify(committed);
}

// An unreadable document throws "data-loss" instead of registering. Otherwise the listener starts
// from the cached state, or nullopt when the document is absent.
ListenerHandle DocumentStore::listenDocument(const DocumentPath& path, DocumentCallback callback) {
    failIfUnreadable(path);
    const CachedDocument* document = cached(path);
    const quint64 id = listeners_->addDocument(path, document ? std::optional(document->data) : std::nullopt,
                                               std::move(callback));
    return ListenerHandle(listeners_, id);
}

ListenerHandle DocumentStore::listenQuery(const QuerySpec& query, QueryCallback callback) {
    return ListenerHandle(listeners_, listeners_->addQuery(query, std::move(callback)));
}

}  // namespace quillory::cloud_native
