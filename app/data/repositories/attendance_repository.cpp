/*
 * Reads and writes a school year's attendance, kept as one document per month holding marks, notes
 * and documents keyed by student and day of month. Writes are first gathered per month document,
 * where a later change of a field overrides an earlier one. They are then committed in month
 * order, in batches that keep each month's writes together. Reads map snapshots to AttendanceMonth
 * and report any entries that could not be read.
 */
#include "app/data/repositories/attendance_repository.h"

#include "app/core/utils/stored_fields.h"
#include "app/data/repositories/record_mapping.h"

#include <QMap>

namespace quillory {

namespace {

const QString kUpdatedAt = QStringLiteral("updatedAt");
const QString kMarks = QStringLiteral("marks");
const QString kNotes = QStringLiteral("notes");
const QString kDocs = QStringLiteral("docs");

constexpr int kWritesPerBatch = 500;

// Days are keyed by their unpadded day of month, so the fifth of a month is "5"; the month itself
// is the document.
QString dayOfMonthKey(const QDate& day) {
    return QString::number(day.day());
}

// Builds the dotted path of one nested field for the delete update; for example, part marks,
// student s1 and day 5 give marks.s1.5.
QString fieldPath(const QString& part, const QString& studentId, const QString& day) {
    return part + QLatin1Char('.') + studentId + QLatin1Char('.') + day;
}

// The writes of one month document: one merge of the new values, then one update deleting what is
// erased. Changes of the same field replace each other, so the last one given is what is written.
class MonthChange {
public:
    explicit MonthChange(cloud::DocumentReference month) : month_(std::move(month)) {}

    // Setting a field removes any pending delete of the same path, so after an erase and then a
    // set, only the set is written.
    void set(const QString& part, const QString& studentId, const QString& day, const QVariant& value) {
        erased_.remove(fieldPath(part, studentId, day));
        values_[part][studentId].insert(day, value);
    }
    void erase(const QString& part, const QString& studentId, const QString& day) {
        // Erasing drops any pending value of the same field, so after a set and then an erase,
        // only the delete is written; a student map left empty is skipped when merging.
        if (auto byPart = values_.find(part); byPart != values_.end()) {
            if (auto byStudent = byPart->find(studentId); byStudent != byPart->end())
                byStudent->remove(day);
        }
        erased_.insert(fieldPath(part, studentId, day));
    }

    // One write for the merge, plus one for the delete update when anything is erased.
    int writeCount() const { return erased_.isEmpty() ? 1 : 2; }

    // The merge creates a missing month document, so the update after it always finds it.
    void addTo(cloud::WriteBatch& batch, const QVariant& now) const {
        // The merge always carries updatedAt, so it is written even when every change was an
        // erase.
        QVariantMap merged{{kUpdatedAt, now}};
        for (auto part = values_.cbegin(); part != values_.cend(); ++part) {
            QVariantMap students;
            for (auto student = part->cbegin(); student != part->cend(); ++student) {
                if (!student->isEmpty())
                    students.insert(student.key(), *student);
            }
            if (!students.isEmpty())
                merged.insert(part.key(), students);
        }
        // With merge, the nested maps are combined with the stored ones, so days not in values_
        // keep their stored values.
        batch.set(month_, merged, cloud::SetOptions{.merge = true});
        if (erased_.isEmpty())
            return;
        QVariantMap deletes{{kUpdatedAt, now}};
        for (const QString& path : erased_)
            deletes.insert(path, cloud::FieldValue::delete_());
        // The update treats dotted keys as field paths, which is why deletes use fieldPath while
        // the merge uses nested maps.
        batch.update(month_, deletes);
    }

private:
    cloud::DocumentReference month_;
    QMap<QString, QMap<QString, QVariantMap>> values_;  // part -> student -> day -> value
    QSet<QString> erased_;
};

// The changes of each month document touched, by "yyyy-MM", which sorts like the months it names.
class MonthChanges {
public:
    explicit MonthChanges(cloud::CollectionReference months) : months_(std::move(months)) {}

    MonthChange& of(const QDate& day) {
        const QString id = AttendanceMonth::formatYearMonth(day);
        auto found = changes_.find(id);
        if (found == changes_.end())
            found = changes_.insert(id, MonthChange(months_.doc(id)));
        return *found;
    }
    QList<MonthChange> inMonthOrder() const { return changes_.values(); }

private:
    cloud::CollectionReference months_;
    QMap<QString, MonthChange> changes_;
};

void writeRange(MonthChanges& changes, const QString& studentId, const AttendanceRangeWrite& range) {
    // A docs value with nothing set counts as none and erases that day's docs.
    const bool hasDocs = range.docs && range.docs->any();
    // Every day from start to end, both included, has all three parts written or erased; for
    // example, 30 March to 2 April touches four days across two month documents.
    for (QDate day = range.start; day <= range.end; day = day.addDays(1)) {
        MonthChange& month = changes.of(day);
        const QString key = dayOfMonthKey(day);
        if (range.mark)
            month.set(kMarks, studentId, key, range.mark->name());
        else
            month.erase(kMarks, studentId, key);
        if (!range.note.isEmpty())
            month.set(kNotes, studentId, key, range.note);
        else
            month.erase(kNotes, studentId, key);
        if (hasDocs)
            month.set(kDocs, studentId, key, range.docs->toMap());
        else
            month.erase(kDocs, studentId, key);
    }
}

// Commits the changes in as few batches as the store allows, in order; the writes of one month are never
// split, so up to 250 months are one atomic batch.
QCoro::Task<> commitChanges(cloud::CloudDatabase* database, QList<MonthChange> changes) {
    // One value of now is taken for the whole call, so every month written gets the same
    // updatedAt.
    const QVariant now = stored::clockNow();
    qsizetype next = 0;
    // Example: 300 months that each have deletes make 600 writes, sent as 250 months in the first
    // batch and 50 in the second. Each batch is awaited before the next starts, so an earlier
    // batch stays committed if a later one fails.
    while (next < changes.size()) {
        cloud::WriteBatch batch = database->batch();
        while (next < changes.size() && batch.size() + changes[next].writeCount() <= kWritesPerBatch)
            changes[next++].addTo(batch, now);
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
        AttendanceMonth month = AttendanceMonth::fromMap(monthId, snapshot.data());
        // Each snapshot of the month document is decoded and its unreadable entries reported
        // before the month is passed on.
        announceUnreadableEntries(snapshot.reference(), month.unreadableEntries);
        return month;
    });
}

Stream<QList<AttendanceMonth>> AttendanceRepository::watchAllMonths() const {
    const cloud::CollectionReference collection = months();
    return collection.snapshots().map([collection](const cloud::QuerySnapshot& snapshot) {
        const QList<AttendanceMonth> all = sortedRecordsOf<AttendanceMonth>(
            snapshot, [](const AttendanceMonth& a, const AttendanceMonth& b) { return a.id < b.id; });
        for (const AttendanceMonth& month : all)
            announceUnreadableEntries(collection.doc(month.id), month.unreadableEntries);
        return all;
    });
}

QCoro::Task<> AttendanceRepository::setRangeForStudent(QString studentId, QDate start, QDate end,
                                                       std::optional<AttendanceMark> mark, QString note,
                                                       std::optional<AttendanceDocs> docs) const {
    auto write = setRangesForStudent(studentId, {AttendanceRangeWrite{start, end, mark, note, docs}});
    co_await write;
}

QCoro::Task<> AttendanceRepository::setRangesForStudent(QString studentId,
                                                        QList<AttendanceRangeWrite> ranges) const {
    MonthChanges changes(months());
    cloud::CloudDatabase* database = &scope_.database();
    // An invalid or reversed range is skipped without failing the call; if every range is skipped,
    // changes stay empty and no batch is committed.
    for (const AttendanceRangeWrite& range : ranges) {
        if (range.start.isValid() && range.end.isValid() && range.start <= range.end)
            writeRange(changes, studentId, range);
    }
    auto write = commitChanges(database, changes.inMonthOrder());
    co_await write;
}

QCoro::Task<> AttendanceRepository::setNoteOnly(QDate date, QString note, QString studentId) const {
    auto write = setNotes({AttendanceNoteWrite{date, note, studentId}});
    co_await write;
}

QCoro::Task<> AttendanceRepository::setNotes(QList<AttendanceNoteWrite> notes) const {
    MonthChanges changes(months());
    cloud::CloudDatabase* database = &scope_.database();
    for (const AttendanceNoteWrite& write : notes) {
        // An empty note deletes the day's note field instead of storing an empty string.
        if (write.note.isEmpty())
            changes.of(write.date).erase(kNotes, write.studentId, dayOfMonthKey(write.date));
        else
            changes.of(write.date).set(kNotes, write.studentId, dayOfMonthKey(write.date), write.note);
    }
    auto write = commitChanges(database, changes.inMonthOrder());
    co_await write;
}

}  // namespace quillory
