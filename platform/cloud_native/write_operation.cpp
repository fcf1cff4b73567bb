/*
 * Computes a document after one write. applyWrite picks the rule for the write's kind, and a
 * Resolver carrying the commit time turns field-value markers into values. It uses resolve for
 * values written whole, merge for key-by-key merges, and updatePath for one dotted field of an
 * update. Markers inside maps are resolved in place, while a marker directly inside an array is
 * rejected. holdsMarker lets a Set with no markers skip resolution.
 */
#include "platform/cloud_native/write_operation.h"

#include "platform/cloud_native/document_path.h"
#include "platform/cloud_native/invalid_argument.h"
#include "platform/cloud_native/value_order.h"

#include <QStringList>
#include <QVariantList>

#include <algorithm>

namespace quillory::cloud_native {
namespace {

using cloud::FieldValue;

bool isFieldValue(const QVariant& value) {
    return value.typeId() == qMetaTypeId<FieldValue>();
}

bool isMap(const QVariant& value) {
    return value.typeId() == QMetaType::QVariantMap;
}

// Declared ahead because the map and QVariant overloads call each other.
bool holdsMarker(const QVariant& value);

bool holdsMarker(const QVariantMap& map) {
    return std::any_of(map.cbegin(), map.cend(), [](const QVariant& v) { return holdsMarker(v); });
}

// Whether a field-value marker is anywhere inside: a value without one is stored as it is.
bool holdsMarker(const QVariant& value) {
    if (isFieldValue(value))
        return true;
    if (isMap(value))
        return holdsMarker(value.toMap());
    if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        return std::any_of(list.cbegin(), list.cend(), [](const QVariant& v) { return holdsMarker(v); });
    }
    return false;
}

bool containsValue(const QVariantList& list, const QVariant& value) {
    return std::any_of(list.cbegin(), list.cend(),
                       [&](const QVariant& e) { return compareValues(e, value) == 0; });
}

QVariantList arrayUnion(QVariantList list, const QVariantList& elements) {
    for (const QVariant& element : elements) {
        if (!containsValue(list, element))
            list.append(element);
    }
    return list;
}

QVariantList arrayRemove(QVariantList list, const QVariantList& elements) {
    // Removes every stored element equal to any given one, so [1, 2, 1] without [1.0] gives [2].
    list.removeIf([&](const QVariant& e) { return containsValue(elements, e); });
    return list;
}

class Resolver {
public:
    explicit Resolver(cloud::Timestamp commitTime) : commitTime_(commitTime) {}

    // A marker applied to the stored value (null when absent); none means "remove the field".
    std::optional<QVariant> applyMarker(const FieldValue& marker, const QVariant* stored) const {
        // A stored value that is not an array counts as empty, so a union onto a string field
        // replaces it with the elements alone.
        const QVariantList storedList =
            stored && stored->typeId() == QMetaType::QVariantList ? stored->toList() : QVariantList();
        switch (marker.kind()) {
            case FieldValue::Kind::Delete:
                return std::nullopt;
            case FieldValue::Kind::ServerTimestamp:
                return QVariant::fromValue(commitTime_);
            case FieldValue::Kind::ArrayUnion:
                return arrayUnion(storedList, resolvedList(marker.elements()));
            case FieldValue::Kind::ArrayRemove:
                return arrayRemove(storedList, resolvedList(marker.elements()));
        }
        return std::nullopt;
    }

    // A value written whole: markers inside maps resolve as if nothing was stored; delete has no meaning.
    QVariant resolve(const QVariant& value) const {
        if (isFieldValue(value)) {
            const auto marker = value.value<FieldValue>();
            if (marker.kind() == FieldValue::Kind::Delete)
                invalid(QStringLiteral("A field delete can only be merged or updated."));
            // Delete was rejected above and every other kind returns a value, so the optional is
            // never empty here.
            return *applyMarker(marker, nullptr);
        }
        if (isMap(value)) {
            QVariantMap out = value.toMap();
            for (auto it = out.begin(); it != out.end(); ++it)
                it.value() = resolve(it.value());
            return out;
        }
        if (value.typeId() == QMetaType::QVariantList)
            return resolvedList(value.toList());
        return value;
    }

    void merge(QVariantMap& target, const QVariantMap& patch) const {
        for (auto it = patch.cbegin(); it != patch.cend(); ++it) {
            const QVariant& value = it.value();
            if (isFieldValue(value)) {
                // A marker applies to the stored field, so a Delete here removes the key and a
                // union extends the stored array.
                setOrRemove(target, it.key(),
                            applyMarker(value.value<FieldValue>(), fieldOf(target, it.key())));
            } else if (isMap(value)) {
                // A stored value that is not a map becomes an empty map, so the patch's map
                // replaces it. Example: {a: {x: 1}} merged with {a: {y: 2}} gives {a: {x: 1, y:
                // 2}}.
                QVariantMap child = target.value(it.key()).toMap();
                merge(child, value.toMap());
                target.insert(it.key(), child);
            } else {
                target.insert(it.key(), resolve(value));
            }
        }
    }

    void updatePath(QVariantMap& target, const QStringList& path, const QVariant& value) const {
        // path must hold at least one key. Intermediate keys are walked as maps, and a non-map
        // value on the way is replaced, so {a: 3} updated with a.b = 5 gives {a: {b: 5}}.
        const QString& key = path.first();
        if (path.size() > 1) {
            const bool isDelete =
                isFieldValue(value) && value.value<FieldValue>().kind() == FieldValue::Kind::Delete;
            // A delete must not create the maps on its path, so a missing or non-map step leaves
            // the document unchanged.
            if (isDelete && !isMap(target.value(key)))
                return;  // nothing there to delete
            QVariantMap child = target.value(key).toMap();
            updatePath(child, path.mid(1), value);
            target.insert(key, child);
        } else if (isFieldValue(value)) {
            setOrRemove(target, key, applyMarker(value.value<FieldValue>(), fieldOf(target, key)));
        } else {
            target.insert(key, resolve(value));
        }
    }

private:
    QVariantList resolvedList(const QVariantList& list) const {
        QVariantList out;
        out.reserve(list.size());
        for (const QVariant& element : list) {
            if (isFieldValue(element))
                invalid(QStringLiteral("Field-value markers cannot be inside arrays."));
            out.append(resolve(element));
        }
        return out;
    }

    static const QVariant* fieldOf(const QVariantMap& map, const QString& key) {
        const auto it = map.constFind(key);
        return it == map.cend() ? nullptr : &it.value();
    }

    static void setOrRemove(QVariantMap& target, const QString& key, const std::optional<QVariant>& value) {
        if (value) {
            target.insert(key, *value);
        } else {
            target.remove(key);
        }
    }

    cloud::Timestamp commitTime_;
};

}  // namespace

std::optional<QVariantMap> applyWrite(const WriteOperation& write, const std::optional<QVariantMap>& current,
                                      const cloud::Timestamp& commitTime) {
    const Resolver resolver(commitTime);
    switch (write.kind) {
        case WriteOperation::Kind::Delete:
            return std::nullopt;
        case WriteOperation::Kind::Set:
            // Shared, not copied, when there is nothing to resolve.
            return holdsMarker(write.data) ? resolver.resolve(write.data).toMap() : write.data;
        case WriteOperation::Kind::Merge: {
            // A merge into a missing document starts from an empty map, so the merge creates the
            // document.
            QVariantMap merged = current.value_or(QVariantMap());
            resolver.merge(merged, write.data);
            return merged;
        }
        case WriteOperation::Kind::Update: {
            // Unlike a merge, an update needs an existing document.
            if (!current) {
                throw cloud::CloudError(QStringLiteral("not-found"),
                                        QStringLiteral("No document to update: %1").arg(write.path.full()));
            }
            QVariantMap updated = *current;
            for (auto it = write.data.cbegin(); it != write.data.cend(); ++it) {
                // Each key is split into its field path and applied in turn to the working copy.
                resolver.updatePath(updated, splitFieldPath(it.key()), it.value());
            }
            return updated;
        }
    }
    // Reached only for a kind value outside the enum.
    return std::nullopt;
}

}  // namespace quillory::cloud_native
