/*
 * Implements the store's value order. kindOf puts each QVariant in a kind, and values of different
 * kinds compare by kind alone. Values of one kind compare by that kind's own rule, recursing
 * through compareValues for arrays and maps. Every comparison returns -1, 0 or 1.
 */
#include "platform/cloud_native/value_order.h"

#include "platform/cloud/values.h"

#include <QVariantList>
#include <QVariantMap>

#include <cmath>

namespace quillory::cloud_native {
namespace {

enum class Kind { Null, Bool, Number, Timestamp, String, Array, Map };

Kind kindOf(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return Kind::Bool;
        case QMetaType::LongLong:
        case QMetaType::Double:
            return Kind::Number;
        case QMetaType::QString:
            return Kind::String;
        case QMetaType::QVariantList:
            return Kind::Array;
        case QMetaType::QVariantMap:
            return Kind::Map;
        // Every other type, an empty QVariant included, counts as Null, and all Null values
        // compare equal.
        default:
            return value.typeId() == qMetaTypeId<cloud::Timestamp>() ? Kind::Timestamp : Kind::Null;
    }
}

template <typename T>
int threeWay(const T& a, const T& b) {
    // Needs only operator<, so it serves kinds, sizes and timestamps alike.
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareNumbers(const QVariant& a, const QVariant& b) {
    if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong) {
        return threeWay(a.toLongLong(), b.toLongLong());
    }
    // NaN sorts before every other number; long double holds every qint64 exactly.
    const bool aNaN = a.typeId() == QMetaType::Double && std::isnan(a.toDouble());
    const bool bNaN = b.typeId() == QMetaType::Double && std::isnan(b.toDouble());
    if (aNaN || bNaN)
        return threeWay(!aNaN, !bNaN);
    const auto asLong = [](const QVariant& v) {
        return v.typeId() == QMetaType::LongLong ? static_cast<long double>(v.toLongLong())
                                                 : static_cast<long double>(v.toDouble());
    };
    // Example: the integer 3 against the double 2.5 compares 3.0L with 2.5L and gives 1, while 2
    // against 2.0 gives 0.
    return threeWay(asLong(a), asLong(b));
}

int compareLists(const QVariantList& a, const QVariantList& b) {
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        if (const int c = compareValues(a[i], b[i]))
            return c;
    }
    // When the lists are equal up to the shorter length, the shorter list sorts first, so [1] <
    // [1, 0].
    return threeWay(a.size(), b.size());
}

int compareMaps(const QVariantMap& a, const QVariantMap& b) {
    auto left = a.cbegin();
    auto right = b.cbegin();
    // QVariantMap iterates in key order, so maps compare as sorted key-value sequences: the first
    // differing key decides, then the first differing value.
    for (; left != a.cend() && right != b.cend(); ++left, ++right) {
        if (const int c = left.key().compare(right.key()))
            return c < 0 ? -1 : 1;
        if (const int c = compareValues(left.value(), right.value()))
            return c;
    }
    return threeWay(a.size(), b.size());
}

}  // namespace

bool sameKind(const QVariant& a, const QVariant& b) {
    return kindOf(a) == kindOf(b);
}

int compareValues(const QVariant& a, const QVariant& b) {
    const Kind kind = kindOf(a);
    if (kind != kindOf(b))
        return threeWay(kind, kindOf(b));
    switch (kind) {
        case Kind::Null:
            return 0;
        case Kind::Bool:
            return threeWay(a.toBool(), b.toBool());
        case Kind::Number:
            return compareNumbers(a, b);
        case Kind::Timestamp:
            return threeWay(a.value<cloud::Timestamp>(), b.value<cloud::Timestamp>());
        case Kind::String: {
            const int c = a.toString().compare(b.toString());
            return threeWay(c, 0);
        }
        case Kind::Array:
            return compareLists(a.toList(), b.toList());
        case Kind::Map:
            return compareMaps(a.toMap(), b.toMap());
    }
    return 0;
}

}  // namespace quillory::cloud_native
