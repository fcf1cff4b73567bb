#pragma once

#include "app/data/models/attendance_mark.h"

#include <QDate>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace quillory::cloud {
class DocumentSnapshot;
}

namespace quillory {

// The proof papers of one pupil and day; the all-false value stands for "no papers" and is never stored.
struct AttendanceDocs {
    bool sickDoc = false;
    bool applyDoc = false;
    bool reportDoc = false;

    static AttendanceDocs fromMap(const QVariantMap& data);
    QVariantMap toMap() const;
    bool any() const { return sickDoc || applyDoc || reportDoc; }

    friend bool operator==(const AttendanceDocs&, const AttendanceDocs&) = default;
};

struct AttendanceCounts {
    int absent = 0;
    int earlyLeave = 0;
    int late = 0;
    int result = 0;

    friend bool operator==(const AttendanceCounts&, const AttendanceCounts&) = default;
};

// One month of attendance ("yyyy-MM"): per pupil and day of month the mark, the note and the papers,
// and the class-wide day notes of older data.
struct AttendanceMonth {
    template <typename T>
    using ByStudentAndDay = QMap<QString, QMap<int, T>>;

    QString id;
    ByStudentAndDay<AttendanceMark> marks;
    ByStudentAndDay<QString> notes;
    ByStudentAndDay<AttendanceDocs> docs;
    QMap<int, QString> dayNotes;
    // Entries left out because they cannot be read (a mark that is no text), as field paths
    // ("marks.<pupil id>.<day>"): one damaged entry does not hide the month.
    QStringList unreadableEntries;

    static AttendanceMonth empty(const QString& id);
    static AttendanceMonth fromFirestore(const cloud::DocumentSnapshot& snapshot);
    static AttendanceMonth fromMap(const QString& id, const QVariantMap& data);
    // "yyyy-MM" of the date: the id of its month document.
    static QString formatYearMonth(const QDate& date);

    std::optional<AttendanceMark> markOf(const QString& studentId, int day) const;
    std::optional<QString> personalNoteOf(const QString& studentId, int day) const;
    // The pupil's own note when it is not empty, else the class's note of the day.
    std::optional<QString> noteOf(const QString& studentId, int day) const;
    AttendanceDocs docsOf(const QString& studentId, int day) const;
    // The pupil's marks on the given days (the month's teaching days), counted per group.
    AttendanceCounts countsFor(const QString& studentId, const QSet<int>& days) const;

    friend bool operator==(const AttendanceMonth&, const AttendanceMonth&) = default;
};

}  // namespace quillory
