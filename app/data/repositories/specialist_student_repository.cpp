#include "app/data/repositories/specialist_student_repository.h"

#include "app/data/repositories/record_mapping.h"

namespace quillory {

namespace {

cloud::Query classQuery(const cloud::CollectionReference& students, int grade, int classNumber) {
    return students.where(QStringLiteral("grade"), cloud::WhereOp::EqualTo, grade)
        .where(QStringLiteral("classNumber"), cloud::WhereOp::EqualTo, classNumber);
}

}  // namespace

SpecialistStudentRepository::SpecialistStudentRepository(cloud::AuthClient* auth,
                                                         cloud::CloudDatabase* database, int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("SpecialistStudentRepository")) {}

cloud::CollectionReference SpecialistStudentRepository::students() const {
    return scope_.explicitYearDoc().collection(QStringLiteral("specialistStudents"));
}

Stream<QList<SpecialistStudent>> SpecialistStudentRepository::watchStudents(int grade,
                                                                            int classNumber) const {
    return classQuery(students(), grade, classNumber)
        .snapshots()
        .map([](const cloud::QuerySnapshot& snapshot) {
            return sortedRecordsOf<SpecialistStudent>(
                snapshot,
                [](const SpecialistStudent& a, const SpecialistStudent& b) { return a.number < b.number; });
        });
}

QCoro::Task<> SpecialistStudentRepository::batchSet(QList<SpecialistStudent> roster, std::optional<int> grade,
                                                    std::optional<int> classNumber) const {
    const cloud::CollectionReference collection = students();
    cloud::CloudDatabase* database = &scope_.database();
    if (!roster.isEmpty()) {
        grade = roster.first().grade;
        classNumber = roster.first().classNumber;
    }
    if (!grade || !classNumber)
        co_return;

    auto read = classQuery(collection, *grade, *classNumber).get();
    const cloud::QuerySnapshot current = co_await read;

    cloud::WriteBatch batch = database->batch();
    for (const cloud::DocumentSnapshot& document : current.docs())
        batch.remove(document.reference());
    for (const SpecialistStudent& student : roster) {
        const QString id = SpecialistStudent::makeId(student.grade, student.classNumber, student.number);
        batch.set(collection.doc(id), student.toFirestore());
    }
    auto commit = batch.commit();
    co_await commit;
}

}  // namespace quillory
