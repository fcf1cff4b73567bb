/*
 * Reads a stored month of attendance into per-pupil, per-day maps of marks, notes and proof
 * papers, and answers lookups and counts over them. fromMap runs one shared reader over each of
 * the three keyed sections. That reader adds the paths of entries it cannot read to one list
 * instead of failing the whole month. Day notes are read separately and drop bad entries without
 * reporting them. All per-pupil lookups go through one helper that gives none when either the
 * pupil or the day is missing.
 */
#include "app/data/models/attendance_month.h"

#include "app/core/utils/stored_fields.h"
#include "platform/cloud/database.h"

namespace quillory {

namespace {

const QString kSickDoc = QStringLiteral("sickDoc");
const QString kApplyDoc = QStringLiteral("applyDoc");
const QString kReportDoc = QStringLiteral("reportDoc");

// Only a real boolean true counts; the string "true" or the number 1 read as false.
bool isTrue(const QVariant& value) {
    return value.typeId() == QMetaType::Bool && value.toBool();
}

// Reads {student id: {day: value}}, keeping the days for which readDay gives a value and the students
// left with at least one day. Student entries that are not maps are skipped; a day for which readDay
// throws RecordTypeError is skipped and added to `unreadable`.
template <typename T, typename ReadDay>
AttendanceMonth::ByStudentAndDay<T> readByStudentAndDay(const QVariantMap& data, const QString& key,
                                                        ReadDay readDay, QStringList& unreadable) {
    AttendanceMonth::ByStudentAndDay<T> result;
    const QVariantMap students = stored::map(data, key);
    for (auto student = students.cbegin(); student != students.cend(); ++student) {
        if (student.value().typeId() != QMetaType::QVariantMap)
            continue;
        QMap<int, T> days;
        const QVariantMap storedDays = student.value().toMap();
        for (auto entry = storedDays.cbegin(); entry != storedDays.cend(); ++entry) {
            // Keys that are not day keys are dropped quietly, unlike unreadable values, which are
            // reported.
            const auto day = stored::asDayKey(entry.key());
            if (!day)
                continue;
            try {
                if (std::optional<T> value = readDay(entry.value()))
                    days.insert(*day, *value);
            } catch (const RecordTypeError&) {
                // Example: a mark for pupil "s1" on day "5" stored as a number is recorded as
                // "marks.s1.5".
                unreadable.append(QStringList{key, student.key(), entry.key()}.join(QLatin1Char('.')));
            }
        }
        // A pupil whose days were all empty or unreadable is left out entirely, so lookups give
        // none rather than finding an empty map.
        if (!days.isEmpty())
            result.insert(student.key(), days);
    }
    return result;
}

// An absent value gives none, and so does text that names no mark. Only a value that is not text
// throws, so only that case is reported.
std::optional<AttendanceMark> readMark(const QVariant& value) {
    if (stored::isAbsent(value))
        return std::nullopt;
    if (!stored::isText(value))
        throw RecordTypeError(QStringLiteral("marks"), "a mark name");
    return AttendanceMark::fromCode(value.toString());
}

// An empty note gives none, so empty notes are never kept in the maps.
std::optional<QString> readNote(const QVariant& value) {
    QString note = stored::asText(value);
    if (note.isEmpty())
        return std::nullopt;
    return note;
}

// A value that is not a map gives none, and so does a map with no true flag; this keeps the
// all-false value out of the maps.
std::optional<AttendanceDocs> readDocs(const QVariant& value) {
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const AttendanceDocs docs = AttendanceDocs::fromMap(value.toMap());
    if (!docs.any())
        return std::nullopt;
    return docs;
}

template <typename T>
std::optional<T> lookup(const AttendanceMonth::ByStudentAndDay<T>& byStudent, const QString& studentId,
                        int day) {
    const auto student = byStudent.constFind(studentId);
    if (student == byStudent.cend())
        return std::nullopt;
    const auto entry = student->constFind(day);
    if (entry == student->cend())
        return std::nullopt;
    return *entry;
}

}  // namespace

AttendanceDocs AttendanceDocs::fromMap(const QVariantMap& data) {
    return AttendanceDocs{
        .sickDoc = isTrue(data.value(kSickDoc)),
        .applyDoc = isTrue(data.value(kApplyDoc)),
        .reportDoc = isTrue(data.value(kReportDoc)),
    };
}

QVariantMap AttendanceDocs::toMap() const {
    return {{kSickDoc, sickDoc}, {kApplyDoc, applyDoc}, {kReportDoc, reportDoc}};
}

AttendanceMonth AttendanceMonth::empty(const QString& id) {
    return AttendanceMonth{.id = id};
}

AttendanceMonth AttendanceMonth::fromFirestore(const cloud::DocumentSnapshot& snapshot) {
    return fromMap(snapshot.id(), snapshot.data());
}

AttendanceMonth AttendanceMonth::fromMap(const QString& id, const QVariantMap& data) {
    // The three sections append to the same unreadableEntries list, in the order marks, notes,
    // docs.
    AttendanceMonth month{.id = id};
    month.marks =
        readByStudentAndDay<AttendanceMark>(data, QStringLiteral("marks"), readMark, month.unreadableEntries);
    month.notes =
        readByStudentAndDay<QString>(data, QStringLiteral("notes"), readNote, month.unreadableEntries);
    month.docs =
        readByStudentAndDay<AttendanceDocs>(data, QStringLiteral("docs"), readDocs, month.unreadableEntries);
    // Day notes have no error reporting: a bad key or an empty note is skipped.
    const QVariantMap dayNotes = stored::map(data, QStringLiteral("dayNotes"));
    for (auto entry = dayNotes.cbegin(); entry != dayNotes.cend(); ++entry) {
        const auto day = stored::asDayKey(entry.key());
        const auto note = readNote(entry.value());
        if (day && note)
            month.dayNotes.insert(*day, *note);
    }
    return month;
}

// Zero-padded to four and two digits, so year 987, month 3 gives "0987-03" and ids sort in month
// order.
QString AttendanceMonth::formatYearMonth(const QDate& date) {
    return QStringLiteral("%1-%2")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'));
}

std::optional<AttendanceMark> AttendanceMonth::markOf(const QString& studentId, int day) const {
    return lookup(marks, studentId, day);
}

std::optional<QString> AttendanceMonth::personalNoteOf(const QString& studentId, int day) const {
    return lookup(notes, studentId, day);
}

std::optional<QString> AttendanceMonth::noteOf(const QString& studentId, int day) const {
    // The emptiness check lets an empty note placed in the map directly still fall back to the
    // class's day note.
    if (auto own = personalNoteOf(studentId, day); own && !own->isEmpty())
        return own;
    const auto dayNote = dayNotes.constFind(day);
    if (dayNote == dayNotes.cend())
        return std::nullopt;
    return *dayNote;
}

AttendanceDocs AttendanceMonth::docsOf(const QString& studentId, int day) const {
    // A missing entry reads as the all-false value, meaning no papers.
    return lookup(docs, studentId, day).value_or(AttendanceDocs{});
}

// Walks the pupil's marks, not the given days. Days without a mark add nothing, days outside the
// set are ignored, and an unknown pupil gives all zeros. Example: sickLate on day 3 and
// otherAbsent on day 9, with days {3, 4}, count one late and nothing else.
AttendanceCounts AttendanceMonth::countsFor(const QString& studentId, const QSet<int>& days) const {
    AttendanceCounts counts;
    const QMap<int, AttendanceMark> studentMarks = marks.value(studentId);
    for (auto entry = studentMarks.cbegin(); entry != studentMarks.cend(); ++entry) {
        if (!days.contains(entry.key()))
            continue;
        switch (entry.value().group()) {
            case MarkGroup::absent:
                ++counts.absent;
                break;
            case MarkGroup::late:
                ++counts.late;
                break;
            case MarkGroup::earlyLeave:
                ++counts.earlyLeave;
                break;
            case MarkGroup::result:
                ++counts.result;
                break;
        }
    }
    return counts;
}

}  // namespace quillory
