/*
 * Translates document values to and from the plain form sent over the engine's channels, recursing
 * through lists and maps. Encoding keeps bools, doubles and strings, widens every integer kind to
 * qint64, turns QDateTime into a timestamp, and wraps timestamps and field-value markers in maps
 * tagged with $type; any other type throws CloudError invalid-argument. Decoding reverses this and
 * treats a map as tagged only by its $type key, which is why document keys starting with "$" are
 * escaped. It also maps Source and WhereOp to and from their wire names.
 */
#include "platform/cloud/wire_codec.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <limits>
#include <utility>

namespace quillory::cloud::wire {
namespace {

// A tagged value is a map holding this key; a document's own keys that start with "$" get one more "$".
const QString kTypeKey = QStringLiteral("$type");
const QString kTimestampType = QStringLiteral("timestamp");
const QString kFieldValueType = QStringLiteral("fieldValue");

// One table serves both directions: encodeFieldValue looks kinds up by enum, and decodeTagged
// looks them up by name.
const std::array<std::pair<FieldValue::Kind, const char*>, 4> kFieldValueKinds{{
    {FieldValue::Kind::Delete, "delete"},
    {FieldValue::Kind::ServerTimestamp, "serverTimestamp"},
    {FieldValue::Kind::ArrayUnion, "arrayUnion"},
    {FieldValue::Kind::ArrayRemove, "arrayRemove"},
}};

QString escapeKey(const QString& key) {
    // E.g. a document key "$type" goes out as "$$type", so it can never be taken for a tag;
    // "price" is unchanged.
    return key.startsWith(QLatin1Char('$')) ? QLatin1Char('$') + key : key;
}

QString unescapeKey(const QString& key) {
    // Strips exactly one "$": "$$type" returns to "$type", and "$$$x" to "$$x".
    return key.startsWith(QStringLiteral("$$")) ? key.mid(1) : key;
}

[[noreturn]] void rejectValue(const QVariant& value) {
    throw CloudError(
        QStringLiteral("invalid-argument"),
        QStringLiteral("Unsupported field value of type %1.").arg(QString::fromLatin1(value.typeName())));
}

QVariantList encodeList(const QVariantList& list) {
    QVariantList out;
    out.reserve(list.size());
    for (const QVariant& element : list)
        out.append(encodeValue(element));
    return out;
}

QVariant encodeFieldValue(const FieldValue& fieldValue) {
    QVariantMap out{{kTypeKey, kFieldValueType}};
    for (const auto& [kind, name] : kFieldValueKinds) {
        if (kind == fieldValue.kind())
            out.insert(QStringLiteral("kind"), QString::fromLatin1(name));
    }
    // An empty element list is left out; decodeTagged reads a missing "elements" as empty, so the
    // marker decodes the same.
    if (!fieldValue.elements().isEmpty())
        out.insert(QStringLiteral("elements"), encodeList(fieldValue.elements()));
    return out;
}

// Goes through the public factories because the FieldValue constructor that takes a kind is
// private.
QVariant makeFieldValue(FieldValue::Kind kind, const QVariantList& elements) {
    switch (kind) {
        case FieldValue::Kind::Delete:
            return FieldValue::delete_();
        case FieldValue::Kind::ServerTimestamp:
            return FieldValue::serverTimestamp();
        case FieldValue::Kind::ArrayUnion:
            return FieldValue::arrayUnion(elements);
        case FieldValue::Kind::ArrayRemove:
            return FieldValue::arrayRemove(elements);
    }
    return {};
}

QVariant decodeTagged(const QVariantMap& tagged) {
    const QString type = tagged.value(kTypeKey).toString();
    if (type == kTimestampType)
        return QVariant::fromValue(Timestamp{tagged.value(QStringLiteral("micros")).toLongLong()});
    if (type == kFieldValueType) {
        const QString kind = tagged.value(QStringLiteral("kind")).toString();
        QVariantList elements;
        for (const QVariant& element : tagged.value(QStringLiteral("elements")).toList()) {
            elements.append(decodeValue(element));
        }
        for (const auto& [entry, name] : kFieldValueKinds) {
            if (kind == QLatin1String(name))
                return makeFieldValue(entry, elements);
        }
    }
    // Reached for an unknown $type, or for a fieldValue whose kind names no table entry, e.g.
    // {"$type":"fieldValue","kind":"increment"}.
    throw CloudError(QStringLiteral("invalid-argument"),
                     QStringLiteral("Unknown tagged value \"%1\".").arg(type));
}

}  // namespace

QVariantMap encodeMap(const QVariantMap& map) {
    QVariantMap out;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.insert(escapeKey(it.key()), encodeValue(it.value()));
    return out;
}

QVariant encodeValue(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            // Both null forms go out as an invalid QVariant; decodeValue brings them back as
            // QVariant::fromValue(nullptr).
            return QVariant();
        case QMetaType::Bool:
        case QMetaType::Double:
        case QMetaType::QString:
            return value;
        case QMetaType::Float:
            // A float is widened to double, so it decodes as a double.
            return value.toDouble();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::LongLong:
            return value.toLongLong();
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            // Only unsigned values above qint64's maximum are refused, e.g. 2^63; 2^63-1 passes
            // and is sent as qint64.
            if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
                rejectValue(value);
            return value.toLongLong();
        case QMetaType::QDateTime:
            // Routed through Timestamp so it goes out as a tagged timestamp; it decodes as a
            // Timestamp, not a QDateTime.
            return encodeValue(QVariant::fromValue(Timestamp::fromDateTime(value.toDateTime())));
        case QMetaType::QStringList:
        // A QStringList goes out as a plain list of strings and decodes as a QVariantList.
        case QMetaType::QVariantList:
            return encodeList(value.toList());
        case QMetaType::QVariantMap:
            return encodeMap(value.toMap());
        default:
            break;
    }
    // Custom meta type ids cannot be switch labels, so Timestamp and FieldValue are matched after
    // the switch; e.g. 1500 µs becomes {"$type":"timestamp","micros":1500}.
    if (value.typeId() == qMetaTypeId<Timestamp>()) {
        return QVariantMap{{kTypeKey, kTimestampType},
                           {QStringLiteral("micros"), value.value<Timestamp>().microsSinceEpoch}};
    }
    if (value.typeId() == qMetaTypeId<FieldValue>())
        return encodeFieldValue(value.value<FieldValue>());
    // Any other type, such as QByteArray, throws CloudError invalid-argument naming the type.
    rejectValue(value);
}

QVariantMap decodeMap(const QVariantMap& wire) {
    QVariantMap out;
    for (auto it = wire.cbegin(); it != wire.cend(); ++it)
        out.insert(unescapeKey(it.key()), decodeValue(it.value()));
    return out;
}

QVariant decodeValue(const QVariant& wire) {
    switch (wire.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            return QVariant::fromValue(nullptr);
        case QMetaType::Int:
        case QMetaType::LongLong:
            // Ints arriving from the channel are widened back to qint64, matching what encodeValue
            // sends.
            return wire.toLongLong();
        case QMetaType::QVariantList: {
            QVariantList out;
            const QVariantList list = wire.toList();
            out.reserve(list.size());
            for (const QVariant& element : list)
                out.append(decodeValue(element));
            return out;
        }
        case QMetaType::QVariantMap: {
            const QVariantMap map = wire.toMap();
            // A map holding $type is decoded as a tagged value; any other map is decoded as a
            // document map with its keys unescaped.
            return map.contains(kTypeKey) ? decodeTagged(map) : QVariant(decodeMap(map));
        }
        default:
            // Bools, doubles and strings pass through unchanged.
            return wire;
    }
}

namespace {

const std::array<std::pair<Source, const char*>, 3> kSources{{
    {Source::Default, "default"},
    {Source::Server, "server"},
    {Source::Cache, "cache"},
}};

const std::array<std::pair<WhereOp, const char*>, 5> kWhereOps{{
    {WhereOp::EqualTo, "=="},
    {WhereOp::LessThan, "<"},
    {WhereOp::LessThanOrEqualTo, "<="},
    {WhereOp::GreaterThan, ">"},
    {WhereOp::GreaterThanOrEqualTo, ">="},
}};

template <typename Enum, std::size_t N>
QString nameOf(const std::array<std::pair<Enum, const char*>, N>& table, Enum value) {
    for (const auto& [entry, name] : table) {
        if (entry == value)
            return QString::fromLatin1(name);
    }
    // A value missing from its table yields an empty name.
    return {};
}

template <typename Enum, std::size_t N>
std::optional<Enum> parse(const std::array<std::pair<Enum, const char*>, N>& table, const QString& name) {
    for (const auto& [entry, entryName] : table) {
        if (name == QLatin1String(entryName))
            return entry;
    }
    // An unknown name, e.g. "!=" for parseWhereOp, yields none; matching is exact and
    // case-sensitive.
    return std::nullopt;
}

}  // namespace

QString sourceName(Source source) {
    return nameOf(kSources, source);
}
std::optional<Source> parseSource(const QString& name) {
    return parse(kSources, name);
}
QString whereOpName(WhereOp op) {
    return nameOf(kWhereOps, op);
}
std::optional<WhereOp> parseWhereOp(const QString& name) {
    return parse(kWhereOps, name);
}

}  // namespace quillory::cloud::wire
