#pragma once

#include "platform/cloud/values.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace quillory::cloud_native {

struct QueryFilter {
    QStringList field;  // a dotted path, split
    cloud::WhereOp op = cloud::WhereOp::EqualTo;
    QVariant value;
};

// Equality filters on any fields, inequality filters on one field, an optional order and limit.
struct QuerySpec {
    QString collection;
    QList<QueryFilter> filters;
    std::optional<QStringList> orderField;
    bool descending = false;
    std::optional<int> limit;

    // Throws CloudError "invalid-argument" for a query the store cannot answer.
    static QuerySpec fromWire(const QVariantMap& wire);

    // The field results are ordered by before the document id: the order asked for, else the inequality
    // field.
    std::optional<QStringList> sortField() const;
    bool matches(const QVariantMap& data) const;
    // True when a comes before b (ids break ties, in the same direction).
    bool before(const QString& idA, const QVariantMap& a, const QString& idB, const QVariantMap& b) const;
};

// The value at a field path; none when any step is missing.
std::optional<QVariant> fieldAt(const QVariantMap& data, const QStringList& path);

}  // namespace quillory::cloud_native
