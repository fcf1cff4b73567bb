/*
 * Turns any moment into the local calendar month around it and reads, in one query, the documents
 * of a collection whose timestamp field falls inside that month.
 */
#include "app/data/repositories/month_window.h"

#include "app/core/utils/stored_fields.h"

namespace quillory {

MonthWindow MonthWindow::of(const QDateTime& dayInMonth) {
    const QDate first(dayInMonth.date().year(), dayInMonth.date().month(), 1);
    // Example: any moment on day 17 gives from = day 1 at 00:00 and to = day 1 of the next month
    // at 00:00. addMonths carries December over into January of the next year.
    return {first.startOfDay(), first.addMonths(1).startOfDay()};
}

QCoro::Task<QList<cloud::DocumentSnapshot>> fetchMonth(cloud::CollectionReference collection, QString key,
                                                       QDateTime dayInMonth) {
    const MonthWindow window = MonthWindow::of(dayInMonth);
    // The range is half open: a document stamped exactly at the next month's midnight belongs to
    // the next month.
    const cloud::Query query =
        collection.where(key, cloud::WhereOp::GreaterThanOrEqualTo, stored::timestamp(window.from))
            .where(key, cloud::WhereOp::LessThan, stored::timestamp(window.to));
    auto read = query.get();
    const cloud::QuerySnapshot snapshot = co_await read;
    co_return snapshot.docs();
}

}  // namespace quillory
