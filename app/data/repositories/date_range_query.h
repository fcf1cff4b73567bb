#pragma once

#include "app/core/utils/local_days.h"
#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"

namespace quillory {

// Records whose "date" lies in whole local days: from the first day's midnight up to, not including,
// the midnight after the last day.
inline cloud::Query dayRangeQuery(const cloud::Query& query, const QDateTime& firstDay,
                                  const QDateTime& lastDay) {
    return query
        .where(QStringLiteral("date"), cloud::WhereOp::GreaterThanOrEqualTo,
               stored::timestamp(localMidnight(firstDay)))
        .where(QStringLiteral("date"), cloud::WhereOp::LessThan,
               stored::timestamp(localMidnight(localDay(lastDay).addDays(1))));
}

}  // namespace quillory
