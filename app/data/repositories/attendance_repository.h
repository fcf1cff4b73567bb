#pragma once

#include "app/data/models/attendance_month.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QDate>
#include <QList>

#include <optional>

namespace quillory {

// One range of a pupil's days to set, as setRangeForStudent takes it.
struct AttendanceRangeWrite {
    QDate start;
    QDate end;
    std::optional<AttendanceMark> mark;
    QString note;
    std::optional<AttendanceDocs> docs;
};

// One pupil's note of one day, as setNoteOnly takes it.
struct AttendanceNoteWrite {
    QDate date;
    QString note;
    QString studentId;
};

// Attendance month documents (attendance/{yyyy-MM} below the year document).
class AttendanceRepository {
public:
    AttendanceRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // The month, or an empty month of that id while its document does not exist.
    Stream<AttendanceMonth> watchMonth(const QString& monthId) const;
    // Every month of the school year, chronologically.
    Stream<QList<AttendanceMonth>> watchAllMonths() const;

    // Sets one pupil's mark, note and papers on every day from start to end (both included); a missing
    // mark, an empty note or papers without a flag erase what is stored. The whole range is one atomic
    // batch (a range of more than 250 months would take several, each holding whole months).
    QCoro::Task<> setRangeForStudent(QString studentId, QDate start, QDate end,
                                     std::optional<AttendanceMark> mark, QString note,
                                     std::optional<AttendanceDocs> docs) const;
    // Several ranges of one pupil in one atomic batch, applied in order (a later range wins on a day two
    // share); a range whose end is before its start is skipped. A failure leaves every month as it was.
    QCoro::Task<> setRangesForStudent(QString studentId, QList<AttendanceRangeWrite> ranges) const;
    // Sets or (with an empty note) erases one pupil's note of one day, leaving the mark and papers alone;
    // atomic like a range.
    QCoro::Task<> setNoteOnly(QDate date, QString note, QString studentId) const;
    // Many notes, of any pupils and days, in one atomic batch, each as setNoteOnly writes it.
    QCoro::Task<> setNotes(QList<AttendanceNoteWrite> notes) const;

private:
    cloud::CollectionReference months() const;

    YearScope scope_;
};

}  // namespace quillory
