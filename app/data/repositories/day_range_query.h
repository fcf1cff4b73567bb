#pragma once

#include "platform/cloud/database.h"

#include <QDate>
#include <QString>

namespace quillory {

// Documents whose timestamp field lies from the first day's local midnight up to, not including, the
// midnight after the last day.
cloud::Query whereDayInRange(const cloud::Query& query, const QString& field, const QDate& first,
                             const QDate& last);

}  // namespace quillory
