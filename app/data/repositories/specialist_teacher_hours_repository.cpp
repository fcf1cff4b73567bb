/*
 * Keeps a specialist teacher's hour targets in one fixed document below the explicit year
 * document: watch turns each snapshot of it into a target and save overwrites it.
 */
#include "app/data/repositories/specialist_teacher_hours_repository.h"

namespace quillory {

SpecialistTeacherHoursRepository::SpecialistTeacherHoursRepository(cloud::AuthClient* auth,
                                                                   cloud::CloudDatabase* database,
                                                                   int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("SpecialistTeacherHoursRepository")) {}

cloud::DocumentReference SpecialistTeacherHoursRepository::targetDoc() const {
    return scope_.explicitYearDoc()
        .collection(QStringLiteral("specialistTeacherHours"))
        .doc(QStringLiteral("current"));
}

Stream<SpecialistTeacherHoursTarget> SpecialistTeacherHoursRepository::watch() const {
    // Every snapshot's data goes through fromMap, so the stream keeps emitting while the document
    // is missing.
    return targetDoc().snapshots().map([](const cloud::DocumentSnapshot& snapshot) {
        return SpecialistTeacherHoursTarget::fromMap(snapshot.data());
    });
}

QCoro::Task<> SpecialistTeacherHoursRepository::save(SpecialistTeacherHoursTarget target) const {
    const cloud::DocumentReference document = targetDoc();
    const QVariantMap data = target.toFirestore();
    // A set without merge options, so any field missing from the new target's map is dropped from
    // the stored document.
    auto write = document.set(data);
    co_await write;
}

}  // namespace quillory
