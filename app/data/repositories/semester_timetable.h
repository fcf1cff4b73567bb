#pragma once

#include "app/data/repositories/legacy_fallback_stream.h"
#include "app/data/repositories/record_mapping.h"
#include "platform/cloud/database.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace quillory {

// The per-semester timetable layout shared by the homeroom and specialist timetables:
// {collection}/{semester}/entries/{weekday_period}, with the older semester-less cells lying directly in
// {collection} and read as semester 1 until the first semester-1 write copies them and sets the marker
// {collection}/1 {migratedFromLegacy: true}.
template <typename Entry>
class SemesterTimetable {
public:
    // Remembers, per repository, the user whose semester-1 copy is known to be done.
    struct MigrationMemory {
        QString uid;
    };

    static cloud::CollectionReference entries(const cloud::CollectionReference& collection, int semester) {
        return collection.doc(QString::number(semester)).collection(QStringLiteral("entries"));
    }

    // Documents whose id contains "_" are cells; sorted by weekday, then period.
    static QList<Entry> cellsOf(const cloud::QuerySnapshot& snapshot) {
        QList<cloud::DocumentSnapshot> cellDocuments = snapshot.docs();
        cellDocuments.removeIf(
            [](const cloud::DocumentSnapshot& document) { return !document.id().contains(u'_'); });
        QList<Entry> cells = readableRecords<Entry>(
            cellDocuments,
            [](const cloud::DocumentSnapshot& document) { return Entry::fromFirestore(document.data()); });
        std::stable_sort(cells.begin(), cells.end(), [](const Entry& a, const Entry& b) {
            return a.weekday != b.weekday ? a.weekday < b.weekday : a.period < b.period;
        });
        return cells;
    }

    static bool holdsMarker(const cloud::QuerySnapshot& snapshot) {
        for (const cloud::DocumentSnapshot& document : snapshot.docs()) {
            if (document.id() == QStringLiteral("1"))
                return isMarker(document);
        }
        return false;
    }

    // The legacy cells, or none once the marker is set.
    static QList<Entry> unmigratedCellsOf(const cloud::QuerySnapshot& snapshot) {
        return holdsMarker(snapshot) ? QList<Entry>() : cellsOf(snapshot);
    }

    static QCoro::Task<QList<Entry>> fetch(cloud::CollectionReference collection, int semester) {
        auto read = entries(collection, semester).get();
        const cloud::QuerySnapshot own = co_await read;
        const QList<Entry> cells = cellsOf(own);
        if (semester != 1 || !cells.isEmpty())
            co_return cells;
        auto readLegacy = collection.get();
        const cloud::QuerySnapshot legacy = co_await readLegacy;
        co_return unmigratedCellsOf(legacy);
    }

    static Stream<QList<Entry>> watch(const cloud::CollectionReference& collection, int semester) {
        Stream<QList<Entry>> own = entries(collection, semester).snapshots().map(&cellsOf);
        if (semester != 1)
            return own;
        return legacyFallbackStream<Entry>(own, collection.snapshots().map(&unmigratedCellsOf));
    }

    // One write batch with a cell operation on {collection}/{semester}/entries. For semester 1 the batch
    // first carries the copy of the legacy cells and the marker, unless that copy is known to be done;
    // it is remembered as done only once the batch has landed, so a failed commit stages it again.
    using CellOperation =
        std::function<void(cloud::WriteBatch& batch, const cloud::CollectionReference& entries)>;
    static QCoro::Task<> writeCell(cloud::CloudDatabase* database, cloud::CollectionReference collection,
                                   QString uid, std::shared_ptr<MigrationMemory> memory, int semester,
                                   CellOperation operation) {
        cloud::WriteBatch batch = database->batch();
        bool staged = false;
        if (semester == 1) {
            auto stage = stageMigration(&batch, collection, uid, memory);
            staged = co_await stage;
        }
        operation(batch, entries(collection, semester));
        auto commit = batch.commit();
        co_await commit;
        if (staged)
            memory->uid = uid;
    }

    // Copies semester 1's cells up to maxPeriod into semester 2, replacing semester 2's cells up to it.
    static QCoro::Task<int> copyToSecondSemester(cloud::CloudDatabase* database,
                                                 cloud::CollectionReference collection,
                                                 QList<Entry> firstSemester, int maxPeriod) {
        QList<Entry> taken;
        for (const Entry& cell : firstSemester) {
            if (cell.period <= maxPeriod)
                taken.append(cell);
        }
        if (taken.isEmpty())
            co_return 0;
        const cloud::CollectionReference second = entries(collection, 2);
        auto read = second.get();
        const cloud::QuerySnapshot existing = co_await read;
        cloud::WriteBatch batch = database->batch();
        for (const cloud::DocumentSnapshot& document : existing.docs()) {
            if (storedPeriodOf(document) <= maxPeriod)
                batch.remove(document.reference());
        }
        for (const Entry& cell : taken)
            batch.set(second.doc(cell.id()), cell.toFirestore());
        auto commit = batch.commit();
        co_await commit;
        co_return int(taken.size());
    }

private:
    // Adds the semester-1 copy of the legacy cells and the marker to the batch unless the copy is
    // known to be done. Returns whether it added them; a failed read adds nothing.
    static QCoro::Task<bool> stageMigration(cloud::WriteBatch* batch, cloud::CollectionReference collection,
                                            QString uid, std::shared_ptr<MigrationMemory> memory) {
        if (memory->uid == uid)
            co_return false;
        const cloud::DocumentReference markerDoc = collection.doc(QStringLiteral("1"));
        cloud::QuerySnapshot legacy;
        try {
            auto readMarker = markerDoc.get();
            const cloud::DocumentSnapshot marker = co_await readMarker;
            if (isMarker(marker)) {
                memory->uid = uid;
                co_return false;
            }
            auto readLegacy = collection.get();
            legacy = co_await readLegacy;
        } catch (...) {
            co_return false;  // tried again by the next semester-1 write
        }
        const cloud::CollectionReference target = entries(collection, 1);
        for (const cloud::DocumentSnapshot& document : legacy.docs()) {
            if (document.id().contains(u'_')) {
                batch->set(target.doc(document.id()), document.data(), cloud::SetOptions{.merge = true});
            }
        }
        batch->set(markerDoc,
                   {{QStringLiteral("migratedFromLegacy"), true},
                    {QStringLiteral("migratedAt"), cloud::FieldValue::serverTimestamp()}},
                   cloud::SetOptions{.merge = true});
        co_return true;
    }

    static bool isMarker(const cloud::DocumentSnapshot& document) {
        const QVariant migrated = document.get(QStringLiteral("migratedFromLegacy"));
        return document.exists() && migrated.typeId() == QMetaType::Bool && migrated.toBool();
    }

    // The period field when it is a number, else the number after "_" in "<weekday>_<period>", else 0.
    static int storedPeriodOf(const cloud::DocumentSnapshot& document) {
        const QVariant period = document.get(QStringLiteral("period"));
        bool isNumber = false;
        if (period.typeId() == QMetaType::LongLong || period.typeId() == QMetaType::Int ||
            period.typeId() == QMetaType::Double) {
            const double value = period.toDouble(&isNumber);
            if (isNumber && std::isfinite(value))
                return int(std::clamp(value, -1e9, 1e9));
        }
        const QStringList parts = document.id().split(u'_');
        if (parts.size() == 2) {
            const int fromId = parts[1].toInt(&isNumber);
            if (isNumber)
                return fromId;
        }
        return 0;
    }
};

}  // namespace quillory
