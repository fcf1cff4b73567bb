/*
 * Stores the homeroom timetable for each semester through the shared SemesterTimetable layout. The
 * demo account is the exception: its reads take the whole collection without choosing a semester,
 * so the same cells appear in both semesters. Writes and the semester copy go through the layout
 * for every account, using a MigrationMemory that copies of this repository share.
 */
#include "app/data/repositories/timetable_repository.h"

#include "app/core/constants/app_config.h"

namespace quillory {

TimetableRepository::TimetableRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database,
                                         int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("TimetableRepository")),
      migration_(std::make_shared<Layout::MigrationMemory>()) {}

cloud::CollectionReference TimetableRepository::collection() const {
    return scope_.yearDoc().collection(QStringLiteral("timetable"));
}

bool TimetableRepository::isDemoAccount() const {
    // The uid is read again on each call and compared with the configured demo uid.
    return scope_.uid() == AppConfig::demoUid();
}

QCoro::Task<QList<TimetableEntry>> TimetableRepository::fetchTimetable(int semester) const {
    const cloud::CollectionReference timetable = collection();
    // For the demo account the semester argument is ignored, and every document in the collection
    // is turned into cells by cellsOf.
    if (isDemoAccount()) {
        auto read = timetable.get();
        const cloud::QuerySnapshot snapshot = co_await read;
        co_return Layout::cellsOf(snapshot);
    }
    auto read = Layout::fetch(timetable, semester);
    co_return co_await read;
}

Stream<QList<TimetableEntry>> TimetableRepository::watchTimetable(int semester) const {
    const cloud::CollectionReference timetable = collection();
    // The demo stream maps snapshots with unmigratedCellsOf instead of Layout::watch's
    // per-semester view.
    if (isDemoAccount())
        return timetable.snapshots().map(&Layout::unmigratedCellsOf);
    return Layout::watch(timetable, semester);
}

QCoro::Task<> TimetableRepository::upsertEntry(TimetableEntry entry, int semester) const {
    auto write = Layout::writeCell(
        &scope_.database(), collection(), scope_.uid(), migration_, semester,
        [entry](cloud::WriteBatch& batch, const cloud::CollectionReference& entries) {
            batch.set(entries.doc(entry.id()), entry.toFirestore(), cloud::SetOptions{.merge = true});
        });
    co_await write;
}

QCoro::Task<> TimetableRepository::deleteCell(int weekday, int period, int semester) const {
    auto write = Layout::writeCell(
        &scope_.database(), collection(), scope_.uid(), migration_, semester,
        [weekday, period](cloud::WriteBatch& batch, const cloud::CollectionReference& entries) {
            batch.remove(entries.doc(TimetableEntry::buildId(weekday, period)));
        });
    co_await write;
}

QCoro::Task<int> TimetableRepository::copyTimetable(int maxPeriod) const {
    cloud::CloudDatabase* database = &scope_.database();
    const cloud::CollectionReference timetable = collection();
    // This reads through fetchTimetable rather than Layout::fetch, so for the demo account the
    // copy source is the semester-less cells.
    auto readFirst = fetchTimetable(1);
    QList<TimetableEntry> firstSemester = co_await readFirst;
    auto copy = Layout::copyToSecondSemester(database, timetable, std::move(firstSemester), maxPeriod);
    co_return co_await copy;
}

}  // namespace quillory
