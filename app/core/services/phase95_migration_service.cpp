/*
 * Copies each listed collection of a user's old layout into one school year, and records progress
 * in a state document. `migrateIfNeeded` lets only one run go at a time, using `running_` and the
 * `runEnded` signal. `run` reads the state, orders the pending collections (last failures first),
 * marks each one as failed, copies it through `migrateCollection`, and finally writes the outcome.
 * `copyMissing` and `batchCopy` write only the documents the target lacks, in batches. `closed_`
 * is checked after waits, so a closed service stops before touching its clients again.
 */
#include "app/core/services/phase95_migration_service.h"

#include "app/core/constants/app_config.h"
#include "app/core/utils/stored_fields.h"
#include "platform/cloud/values.h"
#include "platform/core/clock.h"

#include <QCoroSignal>
#include <QDebug>
#include <QSet>

#include <exception>
#include <optional>
#include <stdexcept>

namespace quillory {
namespace {

// Field names of the two name lists kept in the state document.
const QString kStateCompleted = QStringLiteral("completedCollections");
const QString kStateFailed = QStringLiteral("failedCollections");

void log(const QString& line) {
    qDebug().noquote() << QStringLiteral("[Phase95Migration] ") + line;
}

// A day key "yyyy-MM-dd".
bool isYmd(const QString& id) {
    // The length is checked first, so every index below is in range. "2024-03-05" passes, while
    // "2024/03/05" fails at index 4.
    if (id.size() != 10)
        return false;
    for (int i = 0; i < id.size(); ++i) {
        const QChar c = id.at(i);
        const bool ok = (i == 4 || i == 7) ? c == u'-' : (c >= u'0' && c <= u'9');
        if (!ok)
            return false;
    }
    return true;
}

// The sub-collection that some collections keep below their documents, and which documents have it.
struct SubCollection {
    QString name;
    // A plain function pointer, so only capture-free functions or lambdas fit here.
    bool (*appliesTo)(const QString& documentId);
};

std::optional<SubCollection> subCollectionOf(const QString& collection) {
    if (collection == QLatin1String("attendance"))
        return SubCollection{QStringLiteral("records"), &isYmd};
    if (collection == QLatin1String("evaluations")) {
        // Every evaluation document has the sub-collection. The capture-free lambda converts to
        // the function pointer.
        return SubCollection{QStringLiteral("results"), [](const QString&) { return true; }};
    }
    return std::nullopt;
}

// The text entries of a stored list (none when absent); any other value fails the run.
QStringList storedNames(const QVariantMap& state, const QString& key) {
    const QVariant value = state.value(key);
    if (!value.isValid() || value.isNull())
        return {};
    // A list is accepted, but entries that are not text are dropped silently: ["students", 3]
    // gives ["students"].
    if (value.typeId() != QMetaType::QVariantList)
        throw std::runtime_error(QStringLiteral("phase95_migration.%1 is not a list").arg(key).toStdString());
    QStringList names;
    for (const QVariant& entry : value.toList()) {
        if (entry.typeId() == QMetaType::QString)
            names.append(entry.toString());
    }
    return names;
}

// Rethrows the captured failure only to read its message; exceptions not derived from
// std::exception get fixed text.
QString failureText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

QVariant deviceNow() {
    // The time comes from the device clock, not the server.
    return QVariant::fromValue(cloud::Timestamp::fromDateTime(Clock::current().now()));
}

}  // namespace

Phase95MigrationService::Phase95MigrationService(cloud::AuthClient* auth, cloud::CloudDatabase* database)
    : auth_(auth), database_(database) {}

const QStringList& Phase95MigrationService::collections() {
    // This order is the copy order, and the count (17) is what `run` compares `completed` against
    // to decide that the work is done.
    static const QStringList names{
        "classInfo",    "students",     "timetable",       "classLogs",        "anecdotalRecords",
        "submissions",  "workLogs",     "todos",           "semesterSettings", "semesterTasks",
        "schoolEvents", "subjectHours", "specialistHours", "localEvents",      "localSchedules",
        "attendance",   "evaluations",
    };
    return names;
}

QCoro::Task<> Phase95MigrationService::migrateIfNeeded(int year) {
    const auto user = auth_->currentUser();
    // Nothing is migrated for the demo account or when nobody is signed in.
    if (!user || user->uid == AppConfig::demoUid())
        co_return;

    // A loop rather than a single wait: when several runs wait, the first one resumed takes the
    // turn and the others find `running_` set and wait again.
    while (running_) {
        auto ended = qCoro(this, &Phase95MigrationService::runEnded);
        co_await ended;
    }
    // Closed while waiting, so this run never starts.
    if (closed_)
        co_return;
    running_ = true;
    std::exception_ptr failure;
    try {
        auto work = run(user->uid, year);
        co_await work;
    } catch (...) {
        failure = std::current_exception();
    }
    // The flag is cleared and the signal sent on failure too, before rethrowing, so a failed run
    // never blocks the ones waiting.
    running_ = false;
    emit runEnded();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> Phase95MigrationService::run(QString uid, int year) {
    const cloud::DocumentReference state = stateDoc(uid);
    auto readState = state.get();
    const cloud::DocumentSnapshot snapshot = co_await readState;
    if (closed_)
        co_return;
    const QVariantMap stored = snapshot.data();
    // A missing or unreadable flag counts as not done.
    if (stored::lenientFlag(stored, QStringLiteral("legacyMigrated")).value_or(false)) {
        log(QStringLiteral("already done, skip"));
        co_return;
    }

    QStringList completed = storedNames(stored, kStateCompleted);
    const QStringList storedFailed = storedNames(stored, kStateFailed);
    // The names that failed (or were cut short) last time first, then the ones never tried.
    QStringList pending = storedFailed;
    for (const QString& name : collections()) {
        if (!completed.contains(name) && !pending.contains(name))
            pending.append(name);
    }

    // Every collection was finished earlier but the flag was never written; this only sets it.
    if (pending.isEmpty()) {
        const QVariantMap finished{
            {"legacyMigrated", true}, {"migratedToYear", year}, {"completedAt", deviceNow()}};
        auto write = state.set(finished, {.merge = true});
        co_await write;
        log(QStringLiteral("all already completed, set flag"));
        co_return;
    }

    log(QStringLiteral("start — year=%1, pending=%2 collections").arg(year).arg(pending.size()));
    QStringList failed;
    for (const QString& name : pending) {
        if (closed_)
            co_return;
        // Marked as failed until it is finished, so that a run cut short resumes this collection.
        const QVariantMap started{{kStateFailed, cloud::FieldValue::arrayUnion({name})},
                                  {"migratedToYear", year}};
        auto mark = state.set(started, {.merge = true});
        co_await mark;
        try {
            auto copy = migrateCollection(uid, year, name);
            co_await copy;
            if (!completed.contains(name))
                completed.append(name);
            log(QStringLiteral("✓ ") + name);
        } catch (...) {
            failed.append(name);
            log(QStringLiteral("✗ %1: %2").arg(name, failureText(std::current_exception())));
        }
    }

    // A run closed mid-way leaves the marks from the loop, so the collections it reached are
    // retried next time.
    if (closed_)
        co_return;
    // For example, 17 of 17 completed with no failures sets the flag and `completedAt`. The failed
    // list written here replaces the stored one, so names that were marked and then finished leave
    // it.
    const bool done = failed.isEmpty() && completed.size() == collections().size();
    QVariantMap result{
        {"legacyMigrated", done},
        {"migratedToYear", year},
        {kStateCompleted, QVariant(completed)},
        {kStateFailed, QVariant(failed)},
    };
    if (done)
        result.insert(QStringLiteral("completedAt"), deviceNow());
    auto write = state.set(result, {.merge = true});
    co_await write;
    log(QStringLiteral("result: done=%1, completed=%2/%3, failed=%4")
            .arg(done ? QStringLiteral("true") : QStringLiteral("false"))
            .arg(completed.size())
            .arg(collections().size())
            .arg(failed.size()));
}

// Copies every legacy document the target lacks, below it too; a document the target holds (written in
// the new layout, or copied by an earlier run and maybe edited since) is newer and kept as it is.
QCoro::Task<> Phase95MigrationService::migrateCollection(QString uid, int year, QString name) {
    const cloud::CollectionReference source = legacyCollection(uid, name);
    const cloud::CollectionReference target = targetCollection(uid, year, name);
    auto copy = copyMissing(source, target);
    // All source documents are returned, not just the ones copied, so sub-collections of documents
    // the target already held are still checked.
    const QList<cloud::DocumentSnapshot> sourceDocuments = co_await copy;

    const auto sub = subCollectionOf(name);
    if (!sub)
        co_return;
    for (const cloud::DocumentSnapshot& document : sourceDocuments) {
        // For attendance, only day-key documents ("yyyy-MM-dd") have records copied.
        if (!sub->appliesTo(document.id()))
            continue;
        auto copySub = copyMissing(source.doc(document.id()).collection(sub->name),
                                   target.doc(document.id()).collection(sub->name));
        co_await copySub;
    }
}

QCoro::Task<QList<cloud::DocumentSnapshot>> Phase95MigrationService::copyMissing(
    cloud::CollectionReference source, cloud::CollectionReference target) {
    auto readSource = source.get();
    const cloud::QuerySnapshot sourceSnapshot = co_await readSource;
    auto readTarget = target.get();
    const cloud::QuerySnapshot targetSnapshot = co_await readTarget;
    QSet<QString> present;
    // Ids already in the target; those documents are never overwritten.
    for (const cloud::DocumentSnapshot& document : targetSnapshot.docs())
        present.insert(document.id());
    QList<cloud::DocumentSnapshot> missing = sourceSnapshot.docs();
    missing.removeIf(
        [&](const cloud::DocumentSnapshot& document) { return present.contains(document.id()); });
    auto write = batchCopy(std::move(missing), target);
    co_await write;
    co_return sourceSnapshot.docs();
}

QCoro::Task<> Phase95MigrationService::batchCopy(QList<cloud::DocumentSnapshot> documents,
                                                 cloud::CollectionReference target) {
    // With 950 documents, the batches cover 0–399, 400–799 and 800–949: three commits, each
    // awaited before the next. A failing commit stops the rest, but earlier batches stay written.
    for (qsizetype start = 0; start < documents.size(); start += kChunkSize) {
        cloud::WriteBatch batch = database_->batch();
        const qsizetype end = std::min<qsizetype>(start + kChunkSize, documents.size());
        for (qsizetype i = start; i < end; ++i) {
            batch.set(target.doc(documents.at(i).id()), documents.at(i).data());
        }
        auto commit = batch.commit();
        co_await commit;
    }
}

cloud::DocumentReference Phase95MigrationService::stateDoc(const QString& uid) const {
    // The state document sits beside the user's other settings documents, outside the year
    // collections.
    return database_->doc(QStringLiteral("users/%1/settings/phase95_migration").arg(uid));
}

cloud::CollectionReference Phase95MigrationService::legacyCollection(const QString& uid,
                                                                     const QString& name) const {
    return database_->collection(QStringLiteral("users/%1/%2").arg(uid, name));
}

cloud::CollectionReference Phase95MigrationService::targetCollection(const QString& uid, int year,
                                                                     const QString& name) const {
    return database_->collection(QStringLiteral("users/%1/years/%2/%3").arg(uid).arg(year).arg(name));
}

}  // namespace quillory
