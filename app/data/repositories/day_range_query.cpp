#include "app/data/repositories/day_range_query.h"

#include "app/core/utils/stored_fields.h"

namespace quillory {

// Limits a query to documents whose field lies between local midnight of the first day and 86,400
// seconds after the start of the last day.
cloud::Query whereDayInRange(const cloud::Query& query, const QString& field, const QDate& first,
                             const QDate& last) {
    constexpr qint64 secondsPerDay = 86'400;
    return query.where(field, cloud::WhereOp::GreaterThanOrEqualTo, stored::midnight(first))
        .where(field, cloud::WhereOp::LessThan, stored::timestamp(last.startOfDay().addSecs(secondsPerDay)));
}

}  // namespace quillory
