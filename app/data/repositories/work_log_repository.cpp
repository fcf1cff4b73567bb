/*
 * Stores work-log entries below the year document under generated ids. Both watches order by
 * createdAt with the same flag, and watchRecent cuts the result at recentCount. Updates stamp the
 * current time and merge into the stored document.
 */
#include "app/data/repositories/work_log_repository.h"

#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/record_mapping.h"
#include "platform/core/clock.h"

namespace quillory {

WorkLogRepository::WorkLogRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("WorkLogRepository")) {}

cloud::CollectionReference WorkLogRepository::entries() const {
    return scope_.yearDoc().collection(QStringLiteral("workLogs"));
}

Stream<QList<WorkLogEntry>> WorkLogRepository::watchAll() const {
    // The same createdAt order as watchRecent, but with no limit.
    return entries().orderBy(QStringLiteral("createdAt"), true).snapshots().map(recordsOf<WorkLogEntry>);
}

Stream<QList<WorkLogEntry>> WorkLogRepository::watchRecent() const {
    return entries()
        .orderBy(QStringLiteral("createdAt"), true)
        .limit(recentCount)
        .snapshots()
        .map(recordsOf<WorkLogEntry>);
}

QCoro::Task<QString> WorkLogRepository::add(WorkLogEntry entry) const {
    const cloud::CollectionReference collection = entries();
    const QVariantMap data = entry.toFirestore();
    auto write = collection.add(data);
    const cloud::DocumentReference added = co_await write;
    co_return added.id();
}

QCoro::Task<> WorkLogRepository::update(WorkLogEntry entry) const {
    const cloud::DocumentReference document = entries().doc(entry.id);
    // copyWith receives the clock's current time. Because the merge set keeps stored fields the
    // entry does not write, a deadline the entry no longer has needs the explicit delete below.
    QVariantMap data = entry.copyWith(Clock::current().now(), {}).toFirestore();
    if (!entry.deadline)
        data.insert(QStringLiteral("deadline"), cloud::FieldValue::delete_());
    auto write = document.set(data, cloud::SetOptions{.merge = true});
    co_await write;
}

QCoro::Task<> WorkLogRepository::toggleCompleted(QString id, bool done) const {
    const cloud::DocumentReference document = entries().doc(id);
    const QVariantMap fields{{QStringLiteral("isCompleted"), done},
                             {QStringLiteral("updatedAt"), stored::clockNow()}};
    auto write = document.update(fields);
    co_await write;
}

QCoro::Task<> WorkLogRepository::remove(QString id) const {
    const cloud::DocumentReference document = entries().doc(id);
    auto write = document.remove();
    co_await write;
}

}  // namespace quillory
