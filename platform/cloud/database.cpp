/*
 * Implements document and collection references, queries and write batches as calls and event
 * streams over the database channels. References hold only the database pointer and a
 * slash-separated path; queries also hold their filters, ordering and limit. Reads send "get" or
 * "query", and every write, single or batched, becomes a list of operations sent in one "commit";
 * listeners subscribe on the snapshot channel. Data is encoded with the wire codec going out and
 * decoded coming back, and documents the native side could not read are passed to the database's
 * unreadable-documents reporter instead of failing the read.
 */
#include "platform/cloud/database.h"

#include "platform/cloud/channel_calls.h"
#include "platform/cloud/channel_names.h"
#include "platform/cloud/wire_codec.h"

#include <QRandomGenerator>

namespace quillory::cloud {
namespace {

constexpr int kGeneratedIdLength = 20;

// Ids come from the system random generator, with no check against existing documents.
QString generateDocumentId() {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString id;
    id.reserve(kGeneratedIdLength);
    for (int i = 0; i < kGeneratedIdLength; ++i) {
        // sizeof counts the terminating null, so bounded(62) picks one of the 62 letters and
        // digits and never the null.
        id += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]);
    }
    return id;
}

// "rooms/r1/notes/n7" gives "n7"; a path with no slash is returned whole.
QString lastSegment(const QString& path) {
    return path.section(QLatin1Char('/'), -1);
}

// The child is appended as given, without checking it for slashes.
QString joinPath(const QString& parent, const QString& child) {
    return parent + QLatin1Char('/') + child;
}

// Every database call maps channel errors to a plain CloudError.
QCoro::Task<QVariant> callDatabase(CloudDatabase* database, QString method, QVariantMap arguments) {
    return detail::callChannel(&database->messenger(), channels::kDatabase, std::move(method),
                               std::move(arguments), detail::toCloudError);
}

// A write as the batch keeps it until commit, values not yet encoded.
QVariantMap writeOperation(const QString& type, const QString& path, const QVariantMap& data, bool merge) {
    // The data stays in plain values here; commitOperations encodes it when the writes are sent.
    return {{QStringLiteral("type"), type},
            {QStringLiteral("path"), path},
            {QStringLiteral("data"), data},
            {QStringLiteral("merge"), merge}};
}

// Taking the list by value lets the coroutine own it; each operation is copied with only its
// "data" replaced by the encoded form, and the whole list goes out in one commit call. Single
// writes send a one-element list.
QCoro::Task<> commitOperations(CloudDatabase* database, QVariantList operations) {
    QVariantList encoded;
    encoded.reserve(operations.size());
    for (const QVariant& operation : operations) {
        QVariantMap op = operation.toMap();
        op.insert(QStringLiteral("data"), wire::encodeMap(op.value(QStringLiteral("data")).toMap()));
        encoded.append(op);
    }
    auto call = callDatabase(database, QStringLiteral("commit"), {{QStringLiteral("operations"), encoded}});
    co_await call;
}

// The data map is decoded even when exists is false; an absent data field decodes from an empty
// map.
DocumentSnapshot documentFromWire(CloudDatabase* database, const QString& path,
                                  const QVariantMap& wireSnapshot) {
    return DocumentSnapshot(DocumentReference(database, path),
                            wireSnapshot.value(QStringLiteral("exists")).toBool(),
                            wire::decodeMap(wireSnapshot.value(QStringLiteral("data")).toMap()));
}

QuerySnapshot queryFromWire(CloudDatabase* database, const QString& collectionPath,
                            const QVariantMap& wireSnapshot) {
    QList<DocumentSnapshot> docs;
    const QVariantList wireDocs = wireSnapshot.value(QStringLiteral("docs")).toList();
    docs.reserve(wireDocs.size());
    for (const QVariant& wireDoc : wireDocs) {
        const QVariantMap doc = wireDoc.toMap();
        // Each query document carries only its id, so its path is rebuilt under the collection
        // path and it is marked as existing.
        docs.append(DocumentSnapshot(
            DocumentReference(database, joinPath(collectionPath, doc.value(QStringLiteral("id")).toString())),
            true, wire::decodeMap(doc.value(QStringLiteral("data")).toMap())));
    }
    return QuerySnapshot(std::move(docs));
}

QCoro::Task<DocumentSnapshot> getDocument(CloudDatabase* database, QString path, Source source) {
    auto call =
        callDatabase(database, QStringLiteral("get"),
                     {{QStringLiteral("path"), path}, {QStringLiteral("source"), wire::sourceName(source)}});
    const QVariant reply = co_await call;
    co_return documentFromWire(database, path, reply.toMap());
}

// An absent field gives an empty list.
QStringList skippedIn(const QVariantMap& wire) {
    return wire.value(QStringLiteral("skipped")).toStringList();
}

QCoro::Task<QuerySnapshot> runQuery(CloudDatabase* database, QString collectionPath, QVariantMap query,
                                    Source source) {
    auto call = callDatabase(
        database, QStringLiteral("query"),
        {{QStringLiteral("query"), query}, {QStringLiteral("source"), wire::sourceName(source)}});
    const QVariant answer = co_await call;
    const QVariantMap reply = answer.toMap();
    // The skipped list is handed to the reporter before the snapshot is built, even when it is
    // empty.
    database->unreadableDocuments().report(skippedIn(reply));
    co_return queryFromWire(database, collectionPath, reply);
}

// The id is chosen locally by the caller, so the reference is returned only after the set call
// finishes.
QCoro::Task<DocumentReference> addDocument(DocumentReference document, QVariantMap data) {
    auto write = document.set(data);
    co_await write;
    co_return document;
}

// A listener's warning that documents were left out is reported, not raised: the listener goes on.
template <typename T>
Stream<T> snapshotStream(CloudDatabase* database, QVariantMap arguments,
                         std::function<T(const QVariant&)> decode) {
    // A null result tells channelStream to drop the error so the listener keeps running; an error
    // with no skipped documents becomes a CloudError.
    const auto mapError = [database](const engine::ChannelError& error) -> std::exception_ptr {
        if (const QStringList skipped = skippedIn(error.details().toMap()); !skipped.isEmpty()) {
            database->unreadableDocuments().report(skipped);
            return nullptr;
        }
        return detail::toCloudError(error);
    };
    return detail::channelStream<T>(&database->messenger(), channels::kSnapshots, std::move(arguments),
                                    std::move(decode), mapError);
}

}  // namespace

DocumentReference::DocumentReference(CloudDatabase* database, QString path)
    : database_(database), path_(std::move(path)) {}

QString DocumentReference::id() const {
    return lastSegment(path_);
}

// Drops the last segment: "rooms/r1/notes/n7" gives "rooms/r1/notes".
CollectionReference DocumentReference::parent() const {
    return CollectionReference(database_, path_.section(QLatin1Char('/'), 0, -2));
}

CollectionReference DocumentReference::collection(const QString& collectionId) const {
    return CollectionReference(database_, joinPath(path_, collectionId));
}

QCoro::Task<DocumentSnapshot> DocumentReference::get(Source source) const {
    return getDocument(database_, path_, source);
}

// A set is a one-operation commit; options.merge travels as the merge flag.
QCoro::Task<> DocumentReference::set(const QVariantMap& data, SetOptions options) const {
    return commitOperations(database_, {writeOperation(QStringLiteral("set"), path_, data, options.merge)});
}

// Update always sends merge as false.
QCoro::Task<> DocumentReference::update(const QVariantMap& fields) const {
    return commitOperations(database_, {writeOperation(QStringLiteral("update"), path_, fields, false)});
}

QCoro::Task<> DocumentReference::remove() const {
    return commitOperations(database_, {writeOperation(QStringLiteral("delete"), path_, {}, false)});
}

Stream<DocumentSnapshot> DocumentReference::snapshots() const {
    // The database pointer and path are copied so the decode lambda keeps no reference to this
    // object.
    CloudDatabase* database = database_;
    const QString path = path_;
    return snapshotStream<DocumentSnapshot>(
        database, {{QStringLiteral("kind"), QStringLiteral("document")}, {QStringLiteral("path"), path}},
        [database, path](const QVariant& event) { return documentFromWire(database, path, event.toMap()); });
}

Query::Query(CloudDatabase* database, QString collectionPath)
    : database_(database), collectionPath_(std::move(collectionPath)) {}

// Builders copy the query and leave the original as it was; where appends, so filters accumulate.
Query Query::where(const QString& field, WhereOp op, const QVariant& value) const {
    Query next = *this;
    next.filters_.append(QueryFilter{field, op, value});
    return next;
}

Query Query::orderBy(const QString& field, bool descending) const {
    Query next = *this;
    // A second orderBy replaces the first; only one ordering is kept.
    next.order_ = QueryOrder{field, descending};
    return next;
}

Query Query::limit(int count) const {
    Query next = *this;
    // A later limit replaces an earlier one.
    next.limit_ = count;
    return next;
}

namespace {

// Filter values are encoded one by one; "orderBy"/"descending" and "limit" are added only when
// set, so limit(0) is still sent as 0.
QVariantMap queryToWire(const Query& query) {
    QVariantList filters;
    for (const QueryFilter& filter : query.filters()) {
        filters.append(QVariantMap{{QStringLiteral("field"), filter.field},
                                   {QStringLiteral("op"), wire::whereOpName(filter.op)},
                                   {QStringLiteral("value"), wire::encodeValue(filter.value)}});
    }
    QVariantMap wireQuery{{QStringLiteral("collection"), query.collectionPath()},
                          {QStringLiteral("filters"), filters}};
    if (query.order()) {
        wireQuery.insert(QStringLiteral("orderBy"), query.order()->field);
        wireQuery.insert(QStringLiteral("descending"), query.order()->descending);
    }
    if (query.limitCount())
        wireQuery.insert(QStringLiteral("limit"), *query.limitCount());
    return wireQuery;
}

}  // namespace

QCoro::Task<QuerySnapshot> Query::get(Source source) const {
    return runQuery(database_, collectionPath_, queryToWire(*this), source);
}

Stream<QuerySnapshot> Query::snapshots() const {
    CloudDatabase* database = database_;
    const QString collectionPath = collectionPath_;
    // The query is converted now, so later builder calls on this Query do not change a stream
    // already made.
    return snapshotStream<QuerySnapshot>(
        database,
        {{QStringLiteral("kind"), QStringLiteral("query")}, {QStringLiteral("query"), queryToWire(*this)}},
        [database, collectionPath](const QVariant& event) {
            return queryFromWire(database, collectionPath, event.toMap());
        });
}

CollectionReference::CollectionReference(CloudDatabase* database, QString path)
    : Query(database, std::move(path)) {}

QString CollectionReference::id() const {
    return lastSegment(collectionPath_);
}

DocumentReference CollectionReference::doc(const QString& documentId) const {
    return DocumentReference(database_, joinPath(collectionPath_, documentId));
}

// Each call generates a new id.
DocumentReference CollectionReference::doc() const {
    return doc(generateDocumentId());
}

QCoro::Task<DocumentReference> CollectionReference::add(const QVariantMap& data) const {
    return addDocument(doc(), data);
}

WriteBatch::WriteBatch(CloudDatabase* database) : database_(database) {}

// Batch methods only record the write and return the batch for chaining; nothing is sent before
// commit.
WriteBatch& WriteBatch::set(const DocumentReference& document, const QVariantMap& data, SetOptions options) {
    operations_.append(writeOperation(QStringLiteral("set"), document.path(), data, options.merge));
    return *this;
}

WriteBatch& WriteBatch::update(const DocumentReference& document, const QVariantMap& fields) {
    operations_.append(writeOperation(QStringLiteral("update"), document.path(), fields, false));
    return *this;
}

WriteBatch& WriteBatch::remove(const DocumentReference& document) {
    operations_.append(writeOperation(QStringLiteral("delete"), document.path(), {}, false));
    return *this;
}

int WriteBatch::size() const {
    return int(operations_.size());
}

// The recorded operations are not cleared, so a second commit sends the same writes again.
QCoro::Task<> WriteBatch::commit() {
    return commitOperations(database_, operations_);
}

CloudDatabase::CloudDatabase(engine::Messenger& messenger) : messenger_(messenger) {}

CloudDatabase::~CloudDatabase() = default;

// Paths are used as given, with no validation.
CollectionReference CloudDatabase::collection(const QString& path) {
    return CollectionReference(this, path);
}

DocumentReference CloudDatabase::doc(const QString& path) {
    return DocumentReference(this, path);
}

WriteBatch CloudDatabase::batch() {
    return WriteBatch(this);
}

}  // namespace quillory::cloud
