/*
 * Keeps the user's custom subject names as a "subjects" array in one settings document. watch
 * parses each snapshot into a deduplicated list. add unions a name into the array, and remove
 * first reads the cached array to collect every stored spelling that matches before removing them
 * all. Both writes go through writeWithinWait, which merges into the document and stops waiting
 * after the configured wait through withTimeout, while mergeOwned holds its own copies until the
 * write itself ends.
 */
#include "app/data/repositories/custom_subjects_repository.h"

#include "app/core/utils/with_timeout.h"

#include <QSet>

namespace quillory {
namespace {

const QString kSubjects = QStringLiteral("subjects");

// Owns the document reference until the write ends, also after the wait has given up.
QCoro::Task<> mergeOwned(cloud::DocumentReference document, QVariantMap data) {
    // The merge leaves every other field of the settings document as it is; only "subjects"
    // changes.
    auto write = document.set(data, cloud::SetOptions{.merge = true});
    co_await write;
}

QCoro::Task<> writeWithinWait(cloud::DocumentReference document, QVariantMap data,
                              std::chrono::milliseconds wait) {
    // mergeOwned receives its document and data by value, so the inner task keeps valid arguments
    // even after this coroutine stops waiting on a timeout.
    auto write =
        withTimeout(mergeOwned(document, data), wait, QStringLiteral("저장 확인을 기다리는 시간이 지났어요"));
    co_await write;
}

}  // namespace

CustomSubjectsRepository::CustomSubjectsRepository(cloud::CloudDatabase* database, QString uid,
                                                   std::chrono::milliseconds writeWait)
    : database_(database), uid_(std::move(uid)), writeWait_(writeWait) {}

cloud::DocumentReference CustomSubjectsRepository::document() const {
    return database_->doc(QStringLiteral("users/%1/settings/customSubjects").arg(uid_));
}

// Example: the stored list ["Math", " math ", "", 3, "Art"] yields ["Math", "Art"]. " math "
// matches "math" once lowercased, "" is empty and 3 is not a string. A field that is missing or
// not a list yields an empty list.
QStringList CustomSubjectsRepository::parse(const QVariantMap& data) {
    const QVariant stored = data.value(kSubjects);
    if (stored.typeId() != QMetaType::QVariantList)
        return {};
    QStringList names;
    QSet<QString> seen;
    for (const QVariant& entry : stored.toList()) {
        if (entry.typeId() != QMetaType::QString)
            continue;
        const QString name = entry.toString().trimmed();
        // Duplicates are detected on the lowercased form, but the kept entry keeps the case of its
        // first spelling.
        if (name.isEmpty() || seen.contains(name.toLower()))
            continue;
        seen.insert(name.toLower());
        names.append(name);
    }
    return names;
}

Stream<QStringList> CustomSubjectsRepository::watch() const {
    return document().snapshots().map(
        [](const cloud::DocumentSnapshot& snapshot) { return parse(snapshot.data()); });
}

QCoro::Task<> CustomSubjectsRepository::add(QString name) const {
    const cloud::DocumentReference target = document();
    // arrayUnion adds only the exact string, so "math" beside a stored "Math" becomes a second
    // entry; parse hides it on read.
    auto write = writeWithinWait(target, {{kSubjects, cloud::FieldValue::arrayUnion({name})}}, writeWait_);
    co_await write;
}

QCoro::Task<> CustomSubjectsRepository::remove(QString name) const {
    const cloud::DocumentReference target = document();
    // The wait is copied before the first co_await, so nothing reads a member after the coroutine
    // suspends.
    const std::chrono::milliseconds wait = writeWait_;
    const QString key = name.trimmed().toLower();
    // Starting with the given spelling means it is still removed when the cache read fails or
    // finds nothing.
    QVariantList spellings{name};
    try {
        // This read is cache only, with no server round trip, so the cached array alone decides
        // which extra spellings are found.
        auto read = target.get(cloud::Source::Cache);
        const cloud::DocumentSnapshot snapshot = co_await read;
        const QVariant stored = snapshot.get(kSubjects);
        if (stored.typeId() == QMetaType::QVariantList) {
            for (const QVariant& entry : stored.toList()) {
                // Example: removing "math" with ["Math", " MATH", "Art"] stored gives the key
                // "math" and the spellings ["math", "Math", " MATH"].
                if (entry.typeId() == QMetaType::QString && entry.toString().trimmed().toLower() == key &&
                    !spellings.contains(entry)) {
                    spellings.append(entry);
                }
            }
        }
    } catch (...) {
        // Without the cached list only the given spelling is removed.
    }
    // arrayRemove deletes only the exact values listed, which is why every stored spelling is
    // collected first.
    auto write = writeWithinWait(target, {{kSubjects, cloud::FieldValue::arrayRemove(spellings)}}, wait);
    co_await write;
}

}  // namespace quillory
