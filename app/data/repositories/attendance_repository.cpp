#include "app/data/repositories/attendance_repository.h"

#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/record_mapping.h"

#include <QMap>

namespace quillory {

namespace {

const QString kUpdatedAt = QStringLiteral("updatedAt");

constexpr int kWritesPerBatch = 500;

// The writes of one month document: the merged new values, then the field deletes of what is erased.
struct MonthChange {
    cloud::DocumentReference month;
    QVariantMap merged;
    QVariantMap erased;

    int writeCount() const { return erased.isEmpty() ? 1 : 2; }
};

QString dayOfMonthKey(const QDate& day) {
    return QString::number(day.day());
}

QString fieldPath(const QString& part, const QString& studentId, const QString& day) {
    return part + QLatin1Char('.') + studentId + QLatin1Char('.') + day;
}

MonthChange monthChange(const cloud::DocumentReference& month, const QString& studentId,
                        const QList<QDate>& days, const std::optional<AttendanceMark>& mark,
                        const QString& note, const std::optional<AttendanceDocs>& docs) {
    const QVariant now = stored::clockNow();
    const bool hasDocs = docs && docs->any();
    QVariantMap marks;
    QVariantMap notes;
    QVariantMap papers;
    QVariantMap erased;
    for (const QDate& day : days) {
        const QString key = dayOfMonthKey(day);
        if (mark)
            marks.insert(key, mark->name());
        else
            erased.insert(fieldPath(QStringLiteral("marks"), studentId, key), cloud::FieldValue::delete_());
        if (!note.isEmpty())
            notes.insert(key, note);
        else
            erased.insert(fieldPath(QStringLiteral("notes"), studentId, key), cloud::FieldValue::delete_());
        if (hasDocs)
            papers.insert(key, docs->toMap());
        else
            erased.insert(fieldPath(QStringLiteral("docs"), studentId, key), cloud::FieldValue::delete_());
    }
    MonthChange change{.month = month, .merged = {{kUpdatedAt, now}}};
    if (!marks.isEmpty())
        change.merged.insert(QStringLiteral("marks"), QVariantMap{{studentId, marks}});
    if (!notes.isEmpty())
        change.merged.insert(QStringLiteral("notes"), QVariantMap{{studentId, notes}});
    if (!papers.isEmpty())
        change.merged.insert(QStringLiteral("docs"), QVariantMap{{studentId, papers}});
    if (!erased.isEmpty()) {
        erased.insert(kUpdatedAt, now);
        change.erased = erased;
    }
    return change;
}

// Commits the changes in as few batches as the store allows, in order; the writes of one month are never
// split. The merge creates a missing month document, so the update after it in the batch always finds it.
QCoro::Task<> commitChanges(cloud::CloudDatabase* database, QList<MonthChange> changes) {
    qsizetype next = 0;
    while (next < changes.size()) {
        cloud::WriteBatch batch = database->batch();
        while (next < changes.size() && batch.size() + changes[next].writeCount() <= kWritesPerBatch) {
            const MonthChange& change = changes[next++];
            batch.set(change.month, change.merged, cloud::SetOptions{.merge = true});
            if (!change.erased.isEmpty())
                batch.update(change.month, change.erased);
        }
        auto commit = batch.commit();
        co_await commit;
    }
}

}  // namespace

AttendanceRepository::AttendanceRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database,
                                           int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("AttendanceRepository")) {}

cloud::CollectionReference AttendanceRepository::months() const {
    return scope_.yearDoc().collection(QStringLiteral("attendance"));
}

Stream<AttendanceMonth> AttendanceRepository::watchMonth(const QString& monthId) const {
    return months().doc(monthId).snapshots().map([monthId](const cloud::DocumentSnapshot& snapshot) {
        return AttendanceMonth::fromMap(monthId, snapshot.data());
    });
}

Stream<QList<AttendanceMonth>> AttendanceRepository::watchAllMonths() const {
    return months().snapshots().map([](const cloud::QuerySnapshot& snapshot) {
        return sortedRecordsOf<AttendanceMonth>(
            snapshot, [](const AttendanceMonth& a, const AttendanceMonth& b) { return a.id < b.id; });
    });
}

QCoro::Task<> AttendanceRepository::setRangeForStudent(QString studentId, QDate start, QDate end,
                                                       std::optional<AttendanceMark> mark, QString note,
                                                       std::optional<AttendanceDocs> docs) const {
    const cloud::CollectionReference collection = months();
    cloud::CloudDatabase* database = &scope_.database();
    if (!start.isValid() || !end.isValid() || end < start)
        co_return;

    // Days grouped by month; "yyyy-MM" ids sort like the months they name.
    QMap<QString, QList<QDate>> daysByMonth;
    for (QDate day = start; day <= end; day = day.addDays(1))
        daysByMonth[AttendanceMonth::formatYearMonth(day)].append(day);

    QList<MonthChange> changes;
    for (auto month = daysByMonth.cbegin(); month != daysByMonth.cend(); ++month)
        changes.append(monthChange(collection.doc(month.key()), studentId, month.value(), mark, note, docs));
    auto write = commitChanges(database, changes);
    co_await write;
}

QCoro::Task<> AttendanceRepository::setNoteOnly(QDate date, QString note, QString studentId) const {
    const cloud::DocumentReference month = months().doc(AttendanceMonth::formatYearMonth(date));
    cloud::CloudDatabase* database = &scope_.database();
    const QString day = dayOfMonthKey(date);
    const QVariant now = stored::clockNow();
    MonthChange change{.month = month, .merged = {{kUpdatedAt, now}}};
    if (!note.isEmpty()) {
        change.merged.insert(QStringLiteral("notes"), QVariantMap{{studentId, QVariantMap{{day, note}}}});
    } else {
        change.erased = {{fieldPath(QStringLiteral("notes"), studentId, day), cloud::FieldValue::delete_()},
                         {kUpdatedAt, now}};
    }
    auto write = commitChanges(database, {change});
    co_await write;
}

}  // namespace quillory
