/*
 * Keeps a store's live document and query listeners and tells them about committed changes. Each
 * add call hands the callback the current state at once and returns an id from one shared counter,
 * which remove accepts for either kind. notify calls document listeners per changed path. It then
 * reruns, through RunQuery, only the queries of a touched collection that the changes can affect,
 * and deliver drops reruns with unchanged ids and versions.
 */
#include "platform/cloud_native/store_listeners.h"

namespace quillory::cloud_native {

StoreListeners::StoreListeners(RunQuery runQuery) : runQuery_(std::move(runQuery)) {}

quint64 StoreListeners::addDocument(const DocumentPath& path, const std::optional<QVariantMap>& current,
                                    DocumentCallback callback) {
    const quint64 id = nextId_++;
    callback(current);
    documentListeners_.emplace(id, DocumentListener{path.full(), std::move(callback)});
    documentListenersByPath_[path.full()].append(id);
    return id;
}

quint64 StoreListeners::addQuery(const QuerySpec& query, QueryCallback callback) {
    const quint64 id = nextId_++;
    // The listener is stored before the first delivery so that deliver records the result on the
    // kept listener. References into an unordered_map stay valid as it grows.
    auto& listener = queryListeners_.emplace(id, QueryListener{query, std::move(callback)}).first->second;
    deliver(listener, runQuery_(query));
    queryListenersByCollection_[query.collection].append(id);
    return id;
}

// Ids come from one counter, so at most one of the two lookups finds the id. An unknown or already
// removed id changes nothing, and an emptied path or collection entry is dropped.
void StoreListeners::remove(quint64 id) {
    if (const auto it = documentListeners_.find(id); it != documentListeners_.end()) {
        auto& ids = documentListenersByPath_[it->second.path];
        ids.removeOne(id);
        if (ids.isEmpty())
            documentListenersByPath_.remove(it->second.path);
        documentListeners_.erase(it);
    }
    if (const auto it = queryListeners_.find(id); it != queryListeners_.end()) {
        auto& ids = queryListenersByCollection_[it->second.query.collection];
        ids.removeOne(id);
        if (ids.isEmpty())
            queryListenersByCollection_.remove(it->second.query.collection);
        queryListeners_.erase(it);
    }
}

void StoreListeners::notify(const QList<CommittedChange>& changes) {
    QHash<QString, QList<const CommittedChange*>> changesByCollection;
    for (const CommittedChange& change : changes) {
        // Pointers into changes group them by collection, so each query listener is rerun at most
        // once per collection however many of its documents changed.
        changesByCollection[change.path.collection].append(&change);
        // A copy of the ids: a callback may end its own listener.
        const QList<quint64> ids = documentListenersByPath_.value(change.path.full());
        for (const quint64 id : ids) {
            if (const auto it = documentListeners_.find(id); it != documentListeners_.end())
                it->second.callback(change.data);
        }
    }
    for (auto group = changesByCollection.cbegin(); group != changesByCollection.cend(); ++group) {
        const QList<quint64> ids = queryListenersByCollection_.value(group.key());
        for (const quint64 id : ids) {
            const auto it = queryListeners_.find(id);
            if (it != queryListeners_.end() && touches(it->second, group.value())) {
                deliver(it->second, runQuery_(it->second.query));
            }
        }
    }
}

bool StoreListeners::touches(const QueryListener& listener,
                             const QList<const CommittedChange*>& changes) const {
    for (const CommittedChange* change : changes) {
        // A change to a document in the last result may alter it or take it out, and a new or
        // changed document that matches may bring it in. A deletion of a document outside the
        // result needs no rerun.
        if (listener.resultIds.contains(change->path.id))
            return true;
        if (change->data && listener.query.matches(*change->data))
            return true;
    }
    return false;
}

void StoreListeners::deliver(QueryListener& listener, const QList<VersionedDocument>& documents) {
    QList<QPair<QString, quint64>> result;
    result.reserve(documents.size());
    for (const VersionedDocument& document : documents)
        result.append({document.id, document.version});
    // The first delivery always happens, also for an empty result.
    if (listener.delivered && result == listener.result)
        return;
    listener.delivered = true;
    listener.result = result;
    listener.resultIds.clear();
    QList<StoredDocument> snapshot;
    snapshot.reserve(documents.size());
    for (const VersionedDocument& document : documents) {
        listener.resultIds.insert(document.id);
        snapshot.append(StoredDocument{document.id, document.data});
    }
    listener.callback(snapshot);
}

}  // namespace quillory::cloud_native
