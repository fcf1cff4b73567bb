/*
 * Serves the database channel's get, query, commit and demo-data calls, and the live listeners of
 * the snapshot stream, on top of the DocumentStore. Every path is checked against the access rules
 * for the signed-in user before the store is used, and any CloudError thrown on the way becomes an
 * error reply or a stream error. Documents cross the wire through the wire codec's encodeMap and
 * decodeMap. The store's fault hooks can delay commit replies and snapshots or make listeners
 * fail. Each listener also checks its access again whenever the signed-in user changes.
 */
#include "platform/cloud/channel_names.h"
#include "platform/cloud/wire_codec.h"
#include "platform/cloud_native/cloud_channels.h"
#include "platform/cloud_native/cloud_services.h"
#include "platform/cloud_native/demo_data_store.h"
#include "platform/engine/messenger.h"

#include <QTimer>

namespace quillory::cloud_native {
namespace {

using cloud::CloudError;

// A missing document goes out as {"exists": false, "data": {}}, so the data field is always a map.
QVariantMap documentToWire(const std::optional<QVariantMap>& data) {
    return {{QStringLiteral("exists"), data.has_value()},
            {QStringLiteral("data"), data ? cloud::wire::encodeMap(*data) : QVariantMap()}};
}

// For example, two documents and one unreadable one give {"docs": [{id, data}, {id, data}],
// "skipped": [id]}. The "skipped" key is left out when the list is empty.
QVariantMap queryResultToWire(const QList<StoredDocument>& documents, const QStringList& skipped = {}) {
    QVariantList docs;
    docs.reserve(documents.size());
    for (const StoredDocument& document : documents) {
        docs.append(QVariantMap{{QStringLiteral("id"), document.id},
                                {QStringLiteral("data"), cloud::wire::encodeMap(document.data)}});
    }
    QVariantMap result{{QStringLiteral("docs"), docs}};
    if (!skipped.isEmpty())
        result.insert(QStringLiteral("skipped"), skipped);
    return result;
}

// A listener's warning that its results leave out documents that cannot be read; the listener goes on.
void warnOfSkipped(const engine::EventSink& sink, const QStringList& skipped) {
    // No event is sent when nothing was skipped.
    if (skipped.isEmpty())
        return;
    // For example, skipped ids "a" and "b" give "2 stored document(s) cannot be read and are left
    // out: a, b".
    sink.error(QStringLiteral("data-loss"),
               QStringLiteral("%1 stored document(s) cannot be read and are left out: %2")
                   .arg(skipped.size())
                   .arg(skipped.join(QStringLiteral(", "))),
               QVariantMap{{QStringLiteral("skipped"), skipped}});
}

cloud::Source sourceOf(const QVariantMap& arguments) {
    // A missing or unknown "source" string parses to nothing and is refused as invalid-argument.
    const auto source = cloud::wire::parseSource(arguments.value(QStringLiteral("source")).toString());
    if (!source)
        throw CloudError(QStringLiteral("invalid-argument"), QStringLiteral("Unknown read source."));
    return *source;
}

void requireAccess(const CloudServices& services, const QString& path, Access access) {
    // Whatever reason the rules give becomes the message of a permission-denied error.
    if (const auto why = services.accessDenial(path, access))
        throw CloudError(QStringLiteral("permission-denied"), *why);
}

WriteOperation writeFromWire(const QVariantMap& wire) {
    static const QHash<QString, WriteOperation::Kind> kinds{
        {QStringLiteral("set"), WriteOperation::Kind::Set},
        {QStringLiteral("update"), WriteOperation::Kind::Update},
        {QStringLiteral("delete"), WriteOperation::Kind::Delete}};
    // An unknown or missing "type" throws, which refuses the whole commit before anything is
    // written.
    const auto kind = kinds.constFind(wire.value(QStringLiteral("type")).toString());
    if (kind == kinds.cend())
        throw CloudError(QStringLiteral("invalid-argument"), QStringLiteral("Unknown write."));
    // "merge" is read only for set writes: a set with merge true becomes Merge, and update and
    // delete ignore the flag.
    const bool merge = *kind == WriteOperation::Kind::Set && wire.value(QStringLiteral("merge")).toBool();
    return WriteOperation{merge ? WriteOperation::Kind::Merge : *kind,
                          parseDocumentPath(wire.value(QStringLiteral("path")).toString()),
                          cloud::wire::decodeMap(wire.value(QStringLiteral("data")).toMap())};
}

void commit(CloudServices& services, engine::Messenger& messenger, const QVariantMap& arguments,
            const engine::MethodReply& reply) {
    // Every write is parsed and checked before the store commits, so a single malformed or denied
    // write throws and nothing in the batch is written.
    const QVariantList operations = arguments.value(QStringLiteral("operations")).toList();
    QList<WriteOperation> writes;
    for (const QVariant& wire : operations) {
        writes.append(writeFromWire(wire.toMap()));
        requireAccess(services, writes.last().path.full(), Access::Write);
    }
    const auto result = services.store().commit(writes);
    // The commit has already happened. A positive delay from the store's result only defers the
    // reply, through a single-shot timer whose context is the messenger.
    if (result.replyDelay.count() > 0) {
        QTimer::singleShot(result.replyDelay, &messenger, [reply] { reply.success(); });
    } else {
        reply.success();
    }
}

// The demo account's sample data: read past the access rules, and only below the demo account's document.
void handleDemoDataCall(CloudServices& services, const QString& method, const QVariantMap& arguments,
                        const engine::MethodReply& reply) {
    // A DemoDataStore is built for each call over the shared store and accounts.
    DemoDataStore demoData(services.store(), services.accounts());
    if (method == QLatin1String("demoDataMarker")) {
        reply.success(documentToWire(demoData.marker()));
        return;
    }
    // Each entry becomes a set write, and replace refuses any that lies outside the demo account's
    // document.
    QList<WriteOperation> documents;
    for (const QVariant& wire : arguments.value(QStringLiteral("documents")).toList()) {
        const QVariantMap document = wire.toMap();
        documents.append(WriteOperation{
            WriteOperation::Kind::Set, parseDocumentPath(document.value(QStringLiteral("path")).toString()),
            cloud::wire::decodeMap(document.value(QStringLiteral("data")).toMap())});
    }
    demoData.replace(documents, cloud::wire::decodeMap(arguments.value(QStringLiteral("marker")).toMap()));
    reply.success();
}

void handleDatabaseCall(CloudServices& services, engine::Messenger& messenger, const QString& method,
                        const QVariantMap& arguments, const engine::MethodReply& reply) {
    if (method == QLatin1String("get")) {
        const DocumentPath path = parseDocumentPath(arguments.value(QStringLiteral("path")).toString());
        // Access is checked before sourceOf parses the source, so a denied path reports
        // permission-denied even when the source is also bad.
        requireAccess(services, path.full(), Access::Read);
        reply.success(documentToWire(services.store().get(path, sourceOf(arguments))));
    } else if (method == QLatin1String("query")) {
        const QuerySpec query = QuerySpec::fromWire(arguments.value(QStringLiteral("query")).toMap());
        requireAccess(services, query.collection, Access::Read);
        const QList<StoredDocument> documents = services.store().query(query, sourceOf(arguments));
        // The skipped list covers unreadable documents in the whole collection, not only those
        // that would match the query.
        reply.success(queryResultToWire(documents, services.store().unreadableDocuments(query.collection)));
    } else if (method == QLatin1String("commit")) {
        commit(services, messenger, arguments, reply);
    } else if (method == QLatin1String("demoDataMarker") || method == QLatin1String("replaceDemoData")) {
        handleDemoDataCall(services, method, arguments, reply);
    } else {
        // An unknown method name gets a notImplemented reply rather than an error.
        reply.notImplemented();
    }
}

// Delivers a snapshot to the listener, at once or as late as the fault hook delays its path.
std::function<void(const QVariant&)> snapshotSink(CloudServices& services, const QString& path,
                                                  const engine::EventSink& sink) {
    // The delay is read once, when the listener starts; every later snapshot of this listener uses
    // the same delay.
    const std::chrono::milliseconds delay = services.store().faults().snapshotDelay(path);
    if (delay.count() == 0)
        return [sink](const QVariant& snapshot) { sink.success(snapshot); };
    // Each snapshot gets its own timer. When the timer fires, the sink is checked first, so a
    // listener that was cancelled in the meantime receives nothing.
    return [sink, delay](const QVariant& snapshot) {
        QTimer::singleShot(delay, [sink, snapshot] {
            if (sink.isActive())
                sink.success(snapshot);
        });
    };
}

// Starts a live listener. Access is checked again at every sign-in and sign-out: a listener that loses
// it ends with "permission-denied".
engine::StreamCancel listen(CloudServices& services, const QVariantMap& arguments,
                            const engine::EventSink& sink) {
    // This runs before the access check, so a listener-failure fault is reported even on a path
    // that would be denied.
    const auto failIfListenersFail = [&services](const QString& path) {
        if (const auto code = services.store().faults().listenerFailure(path))
            throw CloudError(*code, QStringLiteral("Listeners are failing."));
    };
    ListenerHandle handle;
    QString path;
    // Any kind other than "document", including a missing kind, is treated as a query.
    if (arguments.value(QStringLiteral("kind")).toString() == QLatin1String("document")) {
        const DocumentPath document = parseDocumentPath(arguments.value(QStringLiteral("path")).toString());
        path = document.full();
        failIfListenersFail(path);
        requireAccess(services, path, Access::Read);
        handle = services.store().listenDocument(
            document, [deliver = snapshotSink(services, path, sink)](const std::optional<QVariantMap>& data) {
                deliver(documentToWire(data));
            });
    } else {
        const QuerySpec query = QuerySpec::fromWire(arguments.value(QStringLiteral("query")).toMap());
        path = query.collection;
        failIfListenersFail(path);
        requireAccess(services, path, Access::Read);
        handle = services.store().listenQuery(
            query, [deliver = snapshotSink(services, path, sink)](const QList<StoredDocument>& documents) {
                deliver(queryResultToWire(documents));
            });
        // The warning is sent after the listener is set up and does not stop it.
        warnOfSkipped(sink, services.store().unreadableDocuments(query.collection));
    }
    // The connection lives in a shared pointer so that the slot can disconnect itself. The slot
    // captures the pointer before connect fills it in and reads it only when it fires.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&services.accounts(), &AccountService::signedInUserChanged,
                                   [&services, path, handle, sink, connection] {
                                       // A listener can lose access here but never regains it.
                                       // While access is still allowed, the listener carries on.
                                       // Once it is denied, the store listener and the watch are
                                       // removed before the error is sent, so no snapshot follows
                                       // the error.
                                       const auto why = services.accessDenial(path, Access::Read);
                                       if (!why)
                                           return;
                                       handle.remove();
                                       QObject::disconnect(*connection);
                                       sink.error(QStringLiteral("permission-denied"), *why);
                                   });
    // Cancelling removes the store listener and the access watch together.
    return [handle, connection] {
        handle.remove();
        QObject::disconnect(*connection);
    };
}

}  // namespace

void registerDatabaseChannels(engine::Messenger& messenger, CloudServices& services) {
    messenger.setMethodHandler(
        cloud::channels::kDatabase, [&services, &messenger](const QString& method, const QVariant& arguments,
                                                            const engine::MethodReply& reply) {
            // A CloudError thrown while parsing, checking access or using the store becomes an
            // error reply with its code and message; other exceptions are not caught here.
            try {
                handleDatabaseCall(services, messenger, method, arguments.toMap(), reply);
            } catch (const CloudError& error) {
                reply.error(error.code(), error.message());
            }
        });
    messenger.setStreamHandler(cloud::channels::kSnapshots,
                               [&services](const QVariant& arguments, const engine::EventSink& sink) {
                                   try {
                                       // A listener that cannot start gets a stream error and an
                                       // empty cancel.
                                       return listen(services, arguments.toMap(), sink);
                                   } catch (const CloudError& error) {
                                       sink.error(error.code(), error.message());
                                       return engine::StreamCancel();
                                   }
                               });
}

}  // namespace quillory::cloud_native
