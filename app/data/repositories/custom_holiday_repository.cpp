/*
 * Reads and writes the custom holidays kept under the explicit school-year document. It offers
 * live lists, either all holidays ordered by date or only those within whole local days, and
 * writes that keep one document per holiday id. Each method builds the collection path through
 * scope_ before it touches the database.
 */
#include "app/data/repositories/custom_holiday_repository.h"

#include "app/data/repositories/date_range_query.h"
#include "app/data/repositories/record_mapping.h"

namespace quillory {

CustomHolidayRepository::CustomHolidayRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database,
                                                 int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("CustomHolidayRepository")) {}

cloud::CollectionReference CustomHolidayRepository::holidays() const {
    return scope_.explicitYearDoc().collection(QStringLiteral("custom_holidays"));
}

Stream<QList<CustomHoliday>> CustomHolidayRepository::watchAll() const {
    return holidays().orderBy(QStringLiteral("date")).snapshots().map(recordsOf<CustomHoliday>);
}

Stream<QList<CustomHoliday>> CustomHolidayRepository::watchInRange(const QDate& start,
                                                                   const QDate& end) const {
    // Both bounds are moved to local midnight first. A start of day 5 at 14:00 and an end on day 7
    // therefore cover day 5 at 00:00 up to, not including, day 8 at 00:00.
    return dayRangeQuery(holidays(), localMidnight(start), localMidnight(end))
        .snapshots()
        .map(recordsOf<CustomHoliday>);
}

QCoro::Task<> CustomHolidayRepository::add(CustomHoliday holiday) const {
    // An empty id falls back to the id built from the date. Two adds without ids on the same day
    // hit one document, and the later set replaces the earlier one whole, since there is no merge.
    const QString id = holiday.id.isEmpty() ? CustomHoliday::buildId(holiday.date) : holiday.id;
    const cloud::DocumentReference document = holidays().doc(id);
    const QVariantMap data = holiday.toFirestore();
    auto write = document.set(data);
    co_await write;
}

QCoro::Task<> CustomHolidayRepository::remove(QString id) const {
    const cloud::DocumentReference document = holidays().doc(id);
    auto write = document.remove();
    co_await write;
}

}  // namespace quillory
