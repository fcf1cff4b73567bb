/*
 * Keeps one document per day and period under classLogs, with ids from ClassLogEntry::buildId, and
 * serves day-range queries mapped to ClassLogEntry lists through readableRecords. Manual edits are
 * single writes, or one atomic batch per range of periods. The auto-adjuster's applyAutoAdjust and
 * revertAutoAdjust first read the affected days, then decide cell by cell, then commit in chunks
 * of kChunkSize, each commit bounded by bulkWait_. Apply reports partial progress through
 * AutoAdjustApplyException.
 */
#include "app/data/repositories/class_log_repository.h"

#include "app/core/utils/local_days.h"
#include "app/core/utils/stored_fields.h"
#include "app/core/utils/with_timeout.h"
#include "app/data/models/auto_adjust_apply_exception.h"
#include "app/data/repositories/date_range_query.h"
#include "app/data/repositories/record_mapping.h"

#include <QSet>

#include <algorithm>

namespace quillory {
namespace {

QList<ClassLogEntry> entriesOf(const cloud::QuerySnapshot& snapshot) {
    return readableRecords<ClassLogEntry>(snapshot.docs(), [](const cloud::DocumentSnapshot& document) {
        return ClassLogEntry::fromFirestore(document.data());
    });
}

// Owns the batch until its commit ends, also after a time-out stopped waiting for it.
QCoro::Task<> commitOwned(std::shared_ptr<cloud::WriteBatch> batch) {
    auto commit = batch->commit();
    co_await commit;
}

// A time-out only ends the wait with an error; the commit itself keeps running.
QCoro::Task<> commitWithinWait(cloud::WriteBatch batch, std::chrono::milliseconds wait) {
    auto commit = withTimeout(commitOwned(std::make_shared<cloud::WriteBatch>(std::move(batch))), wait,
                              QStringLiteral("저장 확인을 기다리는 시간이 지났어요"));
    co_await commit;
}

// Example: 450 items give chunks of 200, 200 and 50; an empty list gives no chunks.
template <typename T>
QList<QList<T>> chunksOf(const QList<T>& items) {
    QList<QList<T>> chunks;
    for (qsizetype start = 0; start < items.size(); start += ClassLogRepository::kChunkSize) {
        chunks.append(items.mid(start, ClassLogRepository::kChunkSize));
    }
    return chunks;
}

}  // namespace

ClassLogRepository::ClassLogRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database,
                                       int schoolYear, std::chrono::milliseconds bulkWait)
    : scope_(auth, database, schoolYear, notSignedInText("ClassLogRepository")), bulkWait_(bulkWait) {}

cloud::CollectionReference ClassLogRepository::collection() const {
    return scope_.yearDoc().collection(QStringLiteral("classLogs"));
}

Stream<QList<ClassLogEntry>> ClassLogRepository::watchWeek(const QDateTime& monday) const {
    // Friday is found by adding four days to monday's local day, at local midnight.
    return dayRangeQuery(collection(), monday, localMidnight(localDay(monday).addDays(4)))
        .snapshots()
        .map(entriesOf);
}

Stream<QList<ClassLogEntry>> ClassLogRepository::watchSemesterRange(const QDateTime& start,
                                                                    const QDateTime& end) const {
    return dayRangeQuery(collection(), start, end).snapshots().map(entriesOf);
}

QCoro::Task<QList<ClassLogEntry>> ClassLogRepository::getForRange(QDateTime start, QDateTime end,
                                                                  bool serverOnly) const {
    const cloud::Query query = dayRangeQuery(collection(), start, end);
    // Server fails when the server cannot be reached; Default may answer from the cache.
    auto read = query.get(serverOnly ? cloud::Source::Server : cloud::Source::Default);
    const cloud::QuerySnapshot snapshot = co_await read;
    co_return entriesOf(snapshot);
}

QCoro::Task<> ClassLogRepository::saveRange(QDateTime date, int startPeriod, int endPeriod, QString subject,
                                            QString unit, QString activity, bool isSpecialistTime) const {
    const cloud::CollectionReference logs = collection();
    cloud::WriteBatch batch = scope_.database().batch();
    // One merge-write per period, committed atomically. Example: periods 2 to 4 write three
    // documents; an end before the start commits an empty batch.
    for (int period = startPeriod; period <= endPeriod; ++period) {
        const ClassLogEntry entry{date, period, subject, unit, activity, isSpecialistTime, false};
        batch.set(logs.doc(entry.id()), entry.toFirestore(), cloud::SetOptions{.merge = true});
    }
    auto commit = batch.commit();
    co_await commit;
}

QCoro::Task<> ClassLogRepository::deleteCell(QDateTime date, int period) const {
    const cloud::DocumentReference document = collection().doc(ClassLogEntry::buildId(date, period));
    auto write = document.remove();
    co_await write;
}

QCoro::Task<> ClassLogRepository::deleteRange(QDateTime date, int startPeriod, int endPeriod) const {
    const cloud::CollectionReference logs = collection();
    cloud::WriteBatch batch = scope_.database().batch();
    for (int period = startPeriod; period <= endPeriod; ++period) {
        batch.remove(logs.doc(ClassLogEntry::buildId(date, period)));
    }
    auto commit = batch.commit();
    co_await commit;
}

QCoro::Task<> ClassLogRepository::clearCell(QDateTime date, int period) const {
    const cloud::DocumentReference document = collection().doc(ClassLogEntry::buildId(date, period));
    // Unlike deleteCell, this leaves a record in place, so applyAutoAdjust counts the period as
    // taken.
    const ClassLogEntry cleared{date, period, QString(), QString(), QString(), false, true};
    auto write = document.set(cleared.toFirestore(), cloud::SetOptions{.merge = true});
    co_await write;
}

QCoro::Task<AutoAdjustApplyResult> ClassLogRepository::applyAutoAdjust(
    QList<AutoAdjustChange> changes) const {
    if (changes.isEmpty())
        co_return AutoAdjustApplyResult{};
    const ClassLogRepository self = *this;
    const cloud::CollectionReference logs = collection();
    // The earliest and latest change dates bound a single read of the existing records.
    const auto [earliest, latest] = std::minmax_element(
        changes.cbegin(), changes.cend(),
        [](const AutoAdjustChange& a, const AutoAdjustChange& b) { return a.date < b.date; });
    const QDateTime first = earliest->date;
    const QDateTime last = latest->date;

    QList<ClassLogEntry> existing;
    bool serverRead = false;
    try {
        auto read = self.getForRange(first, last, true);
        existing = co_await read;
        serverRead = true;
    } catch (...) {
    }
    // The cache fallback is awaited outside the handler because of the co_await rule; its own
    // failure propagates.
    if (!serverRead) {
        auto fallback = self.getForRange(first, last, false);
        existing = co_await fallback;
    }
    QSet<QString> taken;
    for (const ClassLogEntry& entry : existing)
        taken.insert(entry.id());

    QList<AutoAdjustChange> toWrite;
    int skipped = 0;
    for (const AutoAdjustChange& change : changes) {
        // Any existing record, even an empty or cleared one, blocks the proposal, which is then
        // counted as skipped.
        if (taken.contains(ClassLogEntry::buildId(change.date, change.period))) {
            ++skipped;
        } else {
            toWrite.append(change);
        }
    }

    AutoAdjustApplyResult result{0, {}, skipped};
    for (const QList<AutoAdjustChange>& chunk : chunksOf(toWrite)) {
        cloud::WriteBatch batch = self.scope_.database().batch();
        QStringList chunkIds;
        for (const AutoAdjustChange& change : chunk) {
            const QString id = ClassLogEntry::buildId(change.date, change.period);
            chunkIds.append(id);
            // Only the date (normalised to local midnight), period, subject and updatedAt are
            // merged.
            batch.set(logs.doc(id),
                      {{QStringLiteral("date"), stored::timestamp(localMidnight(change.date))},
                       {QStringLiteral("period"), change.period},
                       {QStringLiteral("subject"), change.toSubject},
                       {QStringLiteral("updatedAt"), cloud::FieldValue::serverTimestamp()}},
                      cloud::SetOptions{.merge = true});
        }
        std::exception_ptr failure;
        try {
            auto commit = commitWithinWait(std::move(batch), self.bulkWait_);
            co_await commit;
        } catch (...) {
            failure = std::current_exception();
        }
        // The ids include the failed chunk while the count covers only earlier chunks. Example:
        // with 450 changes and a failing third chunk, 450 ids and 400 saved are reported.
        if (failure)
            throw AutoAdjustApplyException(result.savedIds + chunkIds, result.saved, failure);
        result.savedIds += chunkIds;
        result.saved += int(chunk.size());
    }
    co_return result;
}

QCoro::Task<AutoAdjustRevertResult> ClassLogRepository::revertAutoAdjust(
    QMap<QString, QString> applied) const {
    if (applied.isEmpty())
        co_return AutoAdjustRevertResult{};
    const ClassLogRepository self = *this;
    const cloud::CollectionReference logs = collection();

    std::optional<QDate> first;
    std::optional<QDate> last;
    for (auto it = applied.cbegin(); it != applied.cend(); ++it) {
        // The day is the part of the id before the first underscore, parsed as yyyy-MM-dd. An id
        // that fails to parse widens no range, finds no record, and is therefore deleted.
        const QDate day = QDate::fromString(it.key().section(u'_', 0, 0), QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid())
            continue;
        if (!first || day < *first)
            first = day;
        if (!last || day > *last)
            last = day;
    }
    QHash<QString, ClassLogEntry> existing;
    if (first) {
        // The read is server-only and bounded by bulkWait_; its failure ends the revert before
        // anything is deleted.
        auto read = withTimeout(self.getForRange(localMidnight(*first), localMidnight(*last), true),
                                self.bulkWait_, QStringLiteral("기록을 읽는 시간이 초과되었어요"));
        const QList<ClassLogEntry> rows = co_await read;
        for (const ClassLogEntry& entry : rows)
            existing.insert(entry.id(), entry);
    }

    QStringList toDelete;
    for (auto it = applied.cbegin(); it != applied.cend(); ++it) {
        const auto found = existing.constFind(it.key());
        // A cell counts as touched when it has unit or activity text, is cleared, or holds a
        // subject other than the applied one. A missing record counts as untouched.
        const bool touched = found != existing.cend() &&
                             (!found->unit.trimmed().isEmpty() || !found->activity.trimmed().isEmpty() ||
                              found->isCleared || found->subject != it.value());
        if (!touched)
            toDelete.append(it.key());
    }
    // Unlike apply, a failing chunk throws plainly: earlier deletions stay, and no count is
    // reported.
    for (const QStringList& chunk : chunksOf(toDelete)) {
        cloud::WriteBatch batch = self.scope_.database().batch();
        for (const QString& id : chunk)
            batch.remove(logs.doc(id));
        auto commit = commitWithinWait(std::move(batch), self.bulkWait_);
        co_await commit;
    }
    co_return AutoAdjustRevertResult{int(toDelete.size()), int(applied.size() - toDelete.size())};
}

}  // namespace quillory
