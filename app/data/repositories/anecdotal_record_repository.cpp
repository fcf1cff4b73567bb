/*
 * Reads and writes anecdotal records under the active school year's document, stamping times from
 * the clock on each write. records() resolves the collection through the year scope on every call.
 */
#include "app/data/repositories/anecdotal_record_repository.h"

#include "app/data/repositories/record_mapping.h"
#include "platform/core/clock.h"

namespace quillory {

AnecdotalRecordRepository::AnecdotalRecordRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database,
                                                     int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("AnecdotalRecordRepository")) {}

cloud::CollectionReference AnecdotalRecordRepository::records() const {
    return scope_.yearDoc().collection(QStringLiteral("anecdotalRecords"));
}

Stream<QList<AnecdotalRecord>> AnecdotalRecordRepository::watchAll() const {
    return records().orderBy(QStringLiteral("date"), true).snapshots().map(recordsOf<AnecdotalRecord>);
}

QCoro::Task<QString> AnecdotalRecordRepository::add(AnecdotalRecord record) const {
    const cloud::CollectionReference collection = records();
    const QDateTime now = Clock::current().now();
    const QVariantMap data =
        record.copyWith({.createdAt = record.createdAt.value_or(now), .updatedAt = now}).toFirestore();
    auto write = collection.add(data);
    const cloud::DocumentReference added = co_await write;
    co_return added.id();
}

QCoro::Task<> AnecdotalRecordRepository::update(AnecdotalRecord record) const {
    const cloud::DocumentReference document = records().doc(record.id);
    const QVariantMap data = record.copyWith({.updatedAt = Clock::current().now()}).toFirestore();
    // With merge, the fields toFirestore gives are overwritten and any other stored fields are
    // left as they are; a missing document is created.
    auto write = document.set(data, cloud::SetOptions{.merge = true});
    co_await write;
}

QCoro::Task<> AnecdotalRecordRepository::remove(QString id) const {
    const cloud::DocumentReference document = records().doc(id);
    auto write = document.remove();
    co_await write;
}

}  // namespace quillory
