#pragma once

#include <QVariant>

namespace quillory::cloud_native {

// The store's total order of values, as queries compare them: null < bool < number < timestamp < string
// < array < map. Integers and doubles are one kind of number and compare by value.
int compareValues(const QVariant& a, const QVariant& b);
// Whether a and b are of one kind in that order (an inequality filter matches only its own kind).
bool sameKind(const QVariant& a, const QVariant& b);

}  // namespace quillory::cloud_native
