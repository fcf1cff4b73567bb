/*
 * Stores a user's work-log category names as the `items` array in one settings document. watch
 * maps each snapshot through parse, and add and remove write array union and removal through a
 * merging set, so other fields in the document are left as they are.
 */
#include "app/features/work_log/data/work_log_category_repository.h"

#include "app/core/utils/stored_fields.h"
#include "app/core/utils/unicode_trim.h"

namespace quillory {
namespace {

const QString kItems = QStringLiteral("items");

QCoro::Task<> merge(cloud::DocumentReference document, QVariantMap data) {
    // Merging writes only the given field and leaves the document's other fields alone.
    auto write = document.set(data, cloud::SetOptions{.merge = true});
    co_await write;
}

}  // namespace

WorkLogCategoryRepository::WorkLogCategoryRepository(cloud::CloudDatabase* database, QString uid)
    : database_(database), uid_(std::move(uid)) {}

cloud::DocumentReference WorkLogCategoryRepository::document() const {
    return database_->doc(QStringLiteral("users/%1/settings/work_log_categories").arg(uid_));
}

QStringList WorkLogCategoryRepository::parse(const QVariantMap& data) {
    QStringList names;
    for (const QVariant& item : stored::list(data, kItems)) {
        // Values that are not text are dropped, so a stray number in the array never reaches the
        // UI.
        if (stored::isText(item))
            names.append(item.toString());
    }
    return names;
}

Stream<QStringList> WorkLogCategoryRepository::watch() const {
    return document().snapshots().map(
        [](const cloud::DocumentSnapshot& snapshot) { return parse(snapshot.data()); });
}

QCoro::Task<> WorkLogCategoryRepository::add(QString name) const {
    // Trimmed before the blank check, so "  " writes nothing and " A " is stored as "A".
    const QString trimmed = unicodeTrimmed(name);
    if (trimmed.isEmpty())
        co_return;
    auto write = merge(document(), {{kItems, cloud::FieldValue::arrayUnion({trimmed})}});
    co_await write;
}

QCoro::Task<> WorkLogCategoryRepository::remove(QString name) const {
    // The name must match the stored text exactly; a name with surrounding spaces removes nothing.
    auto write = merge(document(), {{kItems, cloud::FieldValue::arrayRemove({name})}});
    co_await write;
}

}  // namespace quillory
