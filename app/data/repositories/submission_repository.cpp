/*
 * Stores submission checklist items below the year document. Each item holds a title, an optional
 * description and due date, a creation time and a submittedStudentIds array. Items are added under
 * generated ids and watched sorted newest first by createdAt. Edits and toggles are field updates,
 * so they fail on a missing document instead of recreating it.
 */
#include "app/data/repositories/submission_repository.h"

#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/record_mapping.h"
#include "platform/core/clock.h"

namespace quillory {

namespace {

// A QVariant holding nullptr, so cleared fields are written as stored nulls instead of being
// removed.
const QVariant kNull = QVariant::fromValue(nullptr);

}  // namespace

SubmissionRepository::SubmissionRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database,
                                           int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("SubmissionRepository")) {}

cloud::CollectionReference SubmissionRepository::items() const {
    return scope_.yearDoc().collection(QStringLiteral("submissions"));
}

Stream<QList<SubmissionItem>> SubmissionRepository::watchItems() const {
    return items().snapshots().map([](const cloud::QuerySnapshot& snapshot) {
        return sortedRecordsOf<SubmissionItem>(
            snapshot,
            [](const SubmissionItem& a, const SubmissionItem& b) { return a.createdAt > b.createdAt; });
    });
}

QCoro::Task<QString> SubmissionRepository::addItem(QString title, std::optional<QString> description,
                                                   std::optional<QDateTime> dueDate) const {
    const cloud::CollectionReference collection = items();
    const SubmissionItem item{
        .title = title,
        .description = description && !description->isEmpty() ? description : std::nullopt,
        .dueDate = dueDate,
        .createdAt = Clock::current().now(),
    };
    const QVariantMap data = item.toFirestore();
    auto write = collection.add(data);
    const cloud::DocumentReference added = co_await write;
    co_return added.id();
}

QCoro::Task<> SubmissionRepository::updateItemFields(QString id, QString title, QString description,
                                                     std::optional<QDateTime> dueDate) const {
    const cloud::DocumentReference document = items().doc(id);
    const QVariantMap fields{
        {QStringLiteral("title"), title},
        {QStringLiteral("description"), description.isEmpty() ? kNull : QVariant(description)},
        {QStringLiteral("dueDate"), dueDate ? stored::timestamp(*dueDate) : kNull},
    };
    // update fails on a missing document. That not-found code is turned into
    // SubmissionItemDeletedException so callers can tell a deleted item from other errors, which
    // are rethrown unchanged.
    try {
        auto write = document.update(fields);
        co_await write;
    } catch (const cloud::CloudError& error) {
        if (error.code() != QLatin1String("not-found"))
            throw;
        throw SubmissionItemDeletedException();
    }
}

QCoro::Task<> SubmissionRepository::toggleStudent(QString id, QString studentId, bool submitted) const {
    const cloud::DocumentReference document = items().doc(id);
    const QVariantList pupil{studentId};
    const QVariantMap fields{
        {QStringLiteral("submittedStudentIds"),
         submitted ? cloud::FieldValue::arrayUnion(pupil) : cloud::FieldValue::arrayRemove(pupil)}};
    auto write = document.update(fields);
    co_await write;
}

QCoro::Task<> SubmissionRepository::deleteItem(QString id) const {
    const cloud::DocumentReference document = items().doc(id);
    auto write = document.remove();
    co_await write;
}

}  // namespace quillory
