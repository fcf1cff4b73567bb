/*
 * Turns a query from the wire into a QuerySpec, refusing queries the store cannot answer, then
 * tests and orders documents against it. fromWire parses the collection, filters, order and limit,
 * and enforces the single-inequality-field rule. matches runs every filter through fieldAt,
 * compareValues and holds. before orders two documents by the sort field, then by id.
 */
#include "platform/cloud_native/query_spec.h"

#include "platform/cloud/wire_codec.h"
#include "platform/cloud_native/document_path.h"
#include "platform/cloud_native/invalid_argument.h"
#include "platform/cloud_native/value_order.h"

#include <algorithm>

namespace quillory::cloud_native {
namespace {

using cloud::WhereOp;

bool holds(WhereOp op, int comparison) {
    switch (op) {
        case WhereOp::EqualTo:
            return comparison == 0;
        case WhereOp::LessThan:
            return comparison < 0;
        case WhereOp::LessThanOrEqualTo:
            return comparison <= 0;
        case WhereOp::GreaterThan:
            return comparison > 0;
        case WhereOp::GreaterThanOrEqualTo:
            return comparison >= 0;
    }
    // Reached only for an op outside the listed cases; such a filter matches nothing.
    return false;
}

// The field of the first non-equality filter, or none when every filter is an equality.
std::optional<QStringList> inequalityField(const QList<QueryFilter>& filters) {
    for (const QueryFilter& filter : filters) {
        if (filter.op != WhereOp::EqualTo)
            return filter.field;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QVariant> fieldAt(const QVariantMap& data, const QStringList& path) {
    const QVariantMap* map = &data;
    // nested holds a copy of each inner map so that map stays pointing at live data on the next
    // step.
    QVariantMap nested;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const auto it = map->constFind(path[i]);
        if (it == map->cend())
            return std::nullopt;
        if (i + 1 == path.size())
            return it.value();
        // Only a map can be stepped into: a.b on a document whose a is a number gives none.
        if (it.value().typeId() != QMetaType::QVariantMap)
            return std::nullopt;
        nested = it.value().toMap();
        map = &nested;
    }
    return std::nullopt;
}

QuerySpec QuerySpec::fromWire(const QVariantMap& wire) {
    QuerySpec spec;
    spec.collection = parseCollectionPath(wire.value(QStringLiteral("collection")).toString());
    for (const QVariant& entry : wire.value(QStringLiteral("filters")).toList()) {
        const QVariantMap filter = entry.toMap();
        const auto op = cloud::wire::parseWhereOp(filter.value(QStringLiteral("op")).toString());
        if (!op)
            invalid(QStringLiteral("Unknown filter operator."));
        spec.filters.append(QueryFilter{splitFieldPath(filter.value(QStringLiteral("field")).toString()), *op,
                                        cloud::wire::decodeValue(filter.value(QStringLiteral("value")))});
    }
    const auto inequality = inequalityField(spec.filters);
    for (const QueryFilter& filter : spec.filters) {
        // inequality is set whenever this condition reaches its dereference, because a
        // non-equality filter produced it. Filters a > 1 and a < 5 pass; a > 1 and b < 5 are
        // refused.
        if (filter.op != WhereOp::EqualTo && filter.field != *inequality) {
            invalid(QStringLiteral("Inequality filters must all be on one field."));
        }
    }
    if (wire.contains(QStringLiteral("orderBy"))) {
        spec.orderField = splitFieldPath(wire.value(QStringLiteral("orderBy")).toString());
        spec.descending = wire.value(QStringLiteral("descending")).toBool();
        // With filter price > 5, orderBy price passes and orderBy name is refused; without
        // orderBy, sortField falls back to price.
        if (inequality && *inequality != *spec.orderField) {
            invalid(QStringLiteral("A query with an inequality filter must be ordered by that field first."));
        }
    }
    if (wire.contains(QStringLiteral("limit"))) {
        spec.limit = wire.value(QStringLiteral("limit")).toInt();
        if (*spec.limit < 1)
            invalid(QStringLiteral("A query limit must be positive."));
    }
    return spec;
}

std::optional<QStringList> QuerySpec::sortField() const {
    return orderField ? orderField : inequalityField(filters);
}

bool QuerySpec::matches(const QVariantMap& data) const {
    for (const QueryFilter& filter : filters) {
        const auto value = fieldAt(data, filter.field);
        // Values of different kinds never match, because the kind is checked before compareValues
        // runs.
        if (!value || !sameKind(*value, filter.value) ||
            !holds(filter.op, compareValues(*value, filter.value))) {
            return false;
        }
    }
    // A document without the order field is not in an ordered result.
    return !orderField || fieldAt(data, *orderField).has_value();
}

bool QuerySpec::before(const QString& idA, const QVariantMap& a, const QString& idB,
                       const QVariantMap& b) const {
    int comparison = 0;
    if (const auto field = sortField()) {
        comparison =
            compareValues(fieldAt(a, *field).value_or(QVariant()), fieldAt(b, *field).value_or(QVariant()));
    }
    if (comparison == 0)
        comparison = idA.compare(idB);
    // Descending flips the id tie-break too: ids "a" and "b" with equal fields put "b" first.
    return descending ? comparison > 0 : comparison < 0;
}

}  // namespace quillory::cloud_native
