/*
 * Stores the specialist teacher's timetable cells for each semester by handing all reads and
 * writes to the shared SemesterTimetable layout over one collection below the explicit year
 * document. Each write goes through Layout::writeCell with a callback that adds that one cell's
 * operation to the batch. The repository also passes a MigrationMemory, which copies of this
 * repository share because it is held by a shared pointer. Copying reads semester 1 first and then
 * passes those entries to the layout's copy step.
 */
#include "app/data/repositories/specialist_timetable_repository.h"

namespace quillory {

SpecialistTimetableRepository::SpecialistTimetableRepository(cloud::AuthClient* auth,
                                                             cloud::CloudDatabase* database, int schoolYear)
    : scope_(auth, database, schoolYear, QStringLiteral("SpecialistTimetableRepository: 로그인 필요")),
      migration_(std::make_shared<Layout::MigrationMemory>()) {}

cloud::CollectionReference SpecialistTimetableRepository::collection() const {
    return scope_.explicitYearDoc().collection(QStringLiteral("specialistTimetable"));
}

QCoro::Task<QList<SpecialistTimetableEntry>> SpecialistTimetableRepository::fetchAll(int semester) const {
    auto read = Layout::fetch(collection(), semester);
    co_return co_await read;
}

Stream<QList<SpecialistTimetableEntry>> SpecialistTimetableRepository::watchAll(int semester) const {
    return Layout::watch(collection(), semester);
}

QCoro::Task<> SpecialistTimetableRepository::upsert(SpecialistTimetableEntry entry, int semester) const {
    auto write = Layout::writeCell(
        &scope_.database(), collection(), scope_.uid(), migration_, semester,
        [entry](cloud::WriteBatch& batch, const cloud::CollectionReference& entries) {
            // A merge set keyed by entry.id(), so stored fields that are not in the entry's map
            // stay as they are.
            batch.set(entries.doc(entry.id()), entry.toFirestore(), cloud::SetOptions{.merge = true});
        });
    co_await write;
}

QCoro::Task<> SpecialistTimetableRepository::deleteCell(int weekday, int period, int semester) const {
    auto write = Layout::writeCell(
        &scope_.database(), collection(), scope_.uid(), migration_, semester,
        [weekday, period](cloud::WriteBatch& batch, const cloud::CollectionReference& entries) {
            // The document id is built from weekday and period with makeId, so a delete needs no
            // entry object.
            batch.remove(entries.doc(SpecialistTimetableEntry::makeId(weekday, period)));
        });
    co_await write;
}

QCoro::Task<int> SpecialistTimetableRepository::copyTimetable(int maxPeriod) const {
    cloud::CloudDatabase* database = &scope_.database();
    const cloud::CollectionReference timetable = collection();
    auto readFirst = Layout::fetch(timetable, 1);
    QList<SpecialistTimetableEntry> firstSemester = co_await readFirst;
    // The cell count comes from the layout's copy step, and maxPeriod is passed through unchanged.
    auto copy = Layout::copyToSecondSemester(database, timetable, std::move(firstSemester), maxPeriod);
    co_return co_await copy;
}

}  // namespace quillory
