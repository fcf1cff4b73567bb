#pragma once

#include "app/data/models/timetable_entry.h"
#include "app/data/repositories/repository_scope.h"
#include "app/data/repositories/semester_timetable.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QList>

#include <memory>

namespace quillory {

// The homeroom timetable of both semesters: timetable below the year document. The demo account
// keeps the older semester-less timetable and sees it in both semesters.
class TimetableRepository {
public:
    TimetableRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    QCoro::Task<QList<TimetableEntry>> fetchTimetable(int semester) const;
    Stream<QList<TimetableEntry>> watchTimetable(int semester) const;
    QCoro::Task<> upsertEntry(TimetableEntry entry, int semester) const;
    QCoro::Task<> deleteCell(int weekday, int period, int semester) const;
    // Copies semester 1 up to maxPeriod into semester 2; returns the number of cells copied.
    QCoro::Task<int> copyTimetable(int maxPeriod) const;

private:
    using Layout = SemesterTimetable<TimetableEntry>;

    cloud::CollectionReference collection() const;
    bool isDemoAccount() const;

    YearScope scope_;
    std::shared_ptr<Layout::MigrationMemory> migration_;
};

}  // namespace quillory
