#pragma once

#include "app/data/models/specialist_timetable_entry.h"
#include "app/data/repositories/repository_scope.h"
#include "app/data/repositories/semester_timetable.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QList>

#include <memory>

namespace quillory {

// The specialist teacher's timetable of both semesters: users/{uid}/years/{year}/specialistTimetable,
// for every account.
class SpecialistTimetableRepository {
public:
    SpecialistTimetableRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    QCoro::Task<QList<SpecialistTimetableEntry>> fetchAll(int semester) const;
    Stream<QList<SpecialistTimetableEntry>> watchAll(int semester) const;
    QCoro::Task<> upsert(SpecialistTimetableEntry entry, int semester) const;
    QCoro::Task<> deleteCell(int weekday, int period, int semester) const;
    // Copies semester 1 up to maxPeriod into semester 2; returns the number of cells copied.
    QCoro::Task<int> copyTimetable(int maxPeriod) const;

private:
    using Layout = SemesterTimetable<SpecialistTimetableEntry>;

    cloud::CollectionReference collection() const;

    YearScope scope_;
    std::shared_ptr<Layout::MigrationMemory> migration_;
};

}  // namespace quillory
