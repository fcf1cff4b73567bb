/*
 * Reads and writes one school year's specialist class log records and maps every query snapshot to
 * entries through entriesOf. The week and semester views are live range queries on the stored date
 * field. save and remove each touch one document by id, and move swaps one id for another in a
 * single batch, so the old and new documents change together.
 */
#include "app/data/repositories/specialist_class_log_repository.h"

#include "app/core/utils/local_days.h"
#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/date_range_query.h"
#include "app/data/repositories/record_mapping.h"

namespace quillory {
namespace {

QList<SpecialistClassLogEntry> entriesOf(const cloud::QuerySnapshot& snapshot) {
    return readableRecords<SpecialistClassLogEntry>(
        snapshot.docs(), [](const cloud::DocumentSnapshot& document) {
            return SpecialistClassLogEntry::fromFirestore(document.id(), document.data());
        });
}

}  // namespace

SpecialistClassLogRepository::SpecialistClassLogRepository(cloud::AuthClient* auth,
                                                           cloud::CloudDatabase* database, int schoolYear)
    : scope_(auth, database, schoolYear, QStringLiteral("SpecialistClassLogRepository: 로그인 필요")) {}

cloud::CollectionReference SpecialistClassLogRepository::collection() const {
    return scope_.explicitYearDoc().collection(QStringLiteral("specialistClassLogs"));
}

Stream<QList<SpecialistClassLogEntry>> SpecialistClassLogRepository::watchWeek(
    const QDateTime& monday) const {
    // localDay drops the time of day, so a monday with any time still starts at that day's local
    // midnight; e.g. Monday 14:30 covers Monday 00:00 through Friday 23:59:59.
    const QDate mondayDay = localDay(monday);
    // Friday is mondayDay plus four days, and both where clauses are inclusive.
    const QDateTime fridayEnd(mondayDay.addDays(4), QTime(23, 59, 59));
    return collection()
        .where(QStringLiteral("date"), cloud::WhereOp::GreaterThanOrEqualTo,
               stored::timestamp(localMidnight(mondayDay)))
        .where(QStringLiteral("date"), cloud::WhereOp::LessThanOrEqualTo, stored::timestamp(fridayEnd))
        .snapshots()
        .map(entriesOf);
}

Stream<QList<SpecialistClassLogEntry>> SpecialistClassLogRepository::watchSemesterRange(
    const QDateTime& start, const QDateTime& end) const {
    // Semester ranges use the shared dayRangeQuery helper, not the explicit bounds built in
    // watchWeek.
    return dayRangeQuery(collection(), start, end).snapshots().map(entriesOf);
}

QCoro::Task<> SpecialistClassLogRepository::save(SpecialistClassLogEntry entry) const {
    const cloud::DocumentReference document = collection().doc(entry.id);
    // merge keeps fields of an existing document that toFirestore does not write.
    auto write = document.set(entry.toFirestore(), cloud::SetOptions{.merge = true});
    co_await write;
}

QCoro::Task<> SpecialistClassLogRepository::remove(QString id) const {
    const cloud::DocumentReference document = collection().doc(id);
    auto write = document.remove();
    co_await write;
}

QCoro::Task<> SpecialistClassLogRepository::move(QString oldId, SpecialistClassLogEntry entry) const {
    const cloud::CollectionReference logs = collection();
    cloud::WriteBatch batch = scope_.database().batch();
    batch.remove(logs.doc(oldId));
    // Unlike save, this set is written without the merge option, so the document under the new id
    // holds exactly the entry's fields.
    batch.set(logs.doc(entry.id), entry.toFirestore());
    auto commit = batch.commit();
    co_await commit;
}

}  // namespace quillory
