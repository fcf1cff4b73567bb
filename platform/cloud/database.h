#pragma once

#include "platform/cloud/unreadable_documents.h"
#include "platform/cloud/values.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace quillory::engine {
class Messenger;
}

namespace quillory::cloud {

class CloudDatabase;
class CollectionReference;

struct SetOptions {
    bool merge = false;
};

class DocumentReference {
public:
    DocumentReference() = default;
    DocumentReference(CloudDatabase* database, QString path);

    QString id() const;
    const QString& path() const { return path_; }
    CollectionReference parent() const;
    CollectionReference collection(const QString& collectionId) const;
    bool isValid() const { return database_ != nullptr; }
    CloudDatabase* database() const { return database_; }

    QCoro::Task<class DocumentSnapshot> get(Source source = Source::Default) const;
    // Replaces the document, or with merge deep-merges nested maps (arrays are replaced whole).
    QCoro::Task<> set(const QVariantMap& data, SetOptions options = {}) const;
    // Dotted field paths ("marks.12"); fails with "not-found" when the document does not exist.
    QCoro::Task<> update(const QVariantMap& fields) const;
    // Succeeds on a missing document.
    QCoro::Task<> remove() const;
    // The first snapshot arrives asynchronously after listening, also for a missing document.
    Stream<class DocumentSnapshot> snapshots() const;

    friend bool operator==(const DocumentReference& a, const DocumentReference& b) {
        return a.path_ == b.path_;
    }

private:
    CloudDatabase* database_ = nullptr;
    QString path_;
};

class DocumentSnapshot {
public:
    DocumentSnapshot() = default;
    DocumentSnapshot(DocumentReference reference, bool exists, QVariantMap data)
        : reference_(std::move(reference)), exists_(exists), data_(std::move(data)) {}

    QString id() const { return reference_.id(); }
    const DocumentReference& reference() const { return reference_; }
    bool exists() const { return exists_; }
    // Empty for a missing document.
    const QVariantMap& data() const { return data_; }
    QVariant get(const QString& field) const { return data_.value(field); }

private:
    DocumentReference reference_;
    bool exists_ = false;
    QVariantMap data_;
};

class QuerySnapshot {
public:
    QuerySnapshot() = default;
    explicit QuerySnapshot(QList<DocumentSnapshot> docs) : docs_(std::move(docs)) {}
    const QList<DocumentSnapshot>& docs() const { return docs_; }
    qsizetype size() const { return docs_.size(); }
    bool empty() const { return docs_.isEmpty(); }

private:
    QList<DocumentSnapshot> docs_;
};

struct QueryFilter {
    QString field;
    WhereOp op = WhereOp::EqualTo;
    QVariant value;
};

struct QueryOrder {
    QString field;
    bool descending = false;
};

// Equality filters on any fields, inequality filters on one field, optional order and limit.
// Without an order, results come by the inequality field, then by document id.
class Query {
public:
    Query() = default;
    Query(CloudDatabase* database, QString collectionPath);

    Query where(const QString& field, WhereOp op, const QVariant& value) const;
    Query orderBy(const QString& field, bool descending = false) const;
    Query limit(int count) const;

    // Documents that cannot be read are left out of the results and reported to the database's
    // unreadableDocuments(); the query itself succeeds.
    QCoro::Task<QuerySnapshot> get(Source source = Source::Default) const;
    // The first snapshot arrives asynchronously after listening, also for an empty result.
    Stream<QuerySnapshot> snapshots() const;

    const QString& collectionPath() const { return collectionPath_; }
    const QList<QueryFilter>& filters() const { return filters_; }
    const std::optional<QueryOrder>& order() const { return order_; }
    std::optional<int> limitCount() const { return limit_; }

protected:
    CloudDatabase* database_ = nullptr;
    QString collectionPath_;
    QList<QueryFilter> filters_;
    std::optional<QueryOrder> order_;
    std::optional<int> limit_;
};

class CollectionReference : public Query {
public:
    CollectionReference() = default;
    CollectionReference(CloudDatabase* database, QString path);

    QString id() const;
    const QString& path() const { return collectionPath_; }
    DocumentReference doc(const QString& documentId) const;
    // A new document with a generated 20-character id (not written yet).
    DocumentReference doc() const;
    QCoro::Task<DocumentReference> add(const QVariantMap& data) const;
};

// Operations committed atomically, however many: all or nothing.
class WriteBatch {
public:
    explicit WriteBatch(CloudDatabase* database);
    WriteBatch& set(const DocumentReference& document, const QVariantMap& data, SetOptions options = {});
    WriteBatch& update(const DocumentReference& document, const QVariantMap& fields);
    WriteBatch& remove(const DocumentReference& document);
    int size() const;
    QCoro::Task<> commit();

private:
    CloudDatabase* database_;
    QVariantList operations_;
};

// The application's side of the document database: every call goes over the engine's channels.
class CloudDatabase {
public:
    explicit CloudDatabase(engine::Messenger& messenger);
    ~CloudDatabase();
    CloudDatabase(const CloudDatabase&) = delete;
    CloudDatabase& operator=(const CloudDatabase&) = delete;

    CollectionReference collection(const QString& path);
    DocumentReference doc(const QString& path);
    WriteBatch batch();

    engine::Messenger& messenger() const { return messenger_; }
    // Documents queries have left out because they cannot be read.
    UnreadableDocuments& unreadableDocuments() { return unreadable_; }

private:
    engine::Messenger& messenger_;
    UnreadableDocuments unreadable_;
};

}  // namespace quillory::cloud
