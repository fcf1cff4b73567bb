#pragma once

#include "app/data/models/attendance_mark.h"
#include "app/data/models/attendance_month.h"
#include "app/data/models/student.h"
#include "app/features/attendance/utils/proof_papers.h"

#include <QDate>
#include <QList>
#include <QString>

namespace quillory {

// One missing paper of one pupil and school day.
struct MissingDocItem {
    Student student;
    QDate date;
    AttendanceMark mark;
    ProofPaper kind;  // its order is the last tie-break of every sort
};

// Missing papers of one pupil and kind on consecutive school days, in date order (never empty).
struct MissingDocRange {
    QList<MissingDocItem> items;

    const Student& student() const { return items.first().student; }
    ProofPaper kind() const { return items.first().kind; }
    QDate start() const { return items.first().date; }
    QDate end() const { return items.last().date; }
};

// The weekday after `date`, skipping Saturday and Sunday only: holidays and vacations split ranges.
QDate nextSchoolDay(const QDate& date);

// Every paper still missing on a weekday, for pupils on the roster, sorted by date, number and kind.
// Month documents whose id is not "yyyy-MM" contribute nothing.
QList<MissingDocItem> findMissingDocs(const QList<AttendanceMonth>& months, const QList<Student>& students);

// The items joined into runs of consecutive school days per pupil and kind, sorted by start date,
// number and kind.
QList<MissingDocRange> groupMissingDocs(const QList<MissingDocItem>& items);

// "3. 김하늘 · 3/6~3/9 결석신고서"
QString missingDocRowText(const MissingDocRange& range);

}  // namespace quillory
