#pragma once

#include "platform/cloud/database.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace quillory {

// One calendar month as the half-open range [day 1 at local midnight, day 1 of the next month).
struct MonthWindow {
    QDateTime from;
    QDateTime to;

    static MonthWindow of(const QDateTime& dayInMonth);
};

// One read (no live query) of the documents of `collection` whose timestamp under `key` lies in the
// month of `dayInMonth`.
QCoro::Task<QList<cloud::DocumentSnapshot>> fetchMonth(cloud::CollectionReference collection, QString key,
                                                       QDateTime dayInMonth);

}  // namespace quillory
