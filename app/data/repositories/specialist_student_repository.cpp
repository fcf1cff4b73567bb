#include "app/data/repositories/specialist_student_repository.h"

#include "app/data/repositories/record_mapping.h"

#include <QSet>

namespace quillory {

namespace {

cloud::Query classQuery(const cloud::CollectionReference& students, int grade, int classNumber) {
    return students.where(QStringLiteral("grade"), cloud::WhereOp::EqualTo, grade)
        .where(QStringLiteral("classNumber"), cloud::WhereOp::EqualTo, classNumber);
}

// The document a new pupil is written to: its own id when that is one of the pupils being replaced or
// unused, else (a document of another class, one that cannot be read, or one not known to be free) a
// generated id, so that no stored document is overwritten.
QCoro::Task<cloud::DocumentReference> freeDocument(cloud::CollectionReference students, QString id,
                                                   QSet<QString> replaced) {
    const cloud::DocumentReference document = students.doc(id);
    if (replaced.contains(id))
        co_return document;
    try {
        auto read = document.get();
        const cloud::DocumentSnapshot stored = co_await read;
        if (!stored.exists())
            co_return document;
    } catch (...) {
        // Unreadable or unknown: taken.
    }
    co_return students.doc();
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
    // Only the pupils that can be read are replaced: the others were never shown, so they stay as stored.
    const QList<cloud::DocumentSnapshot> replaced =
        readableRecords<cloud::DocumentSnapshot>(current.docs(), [](const cloud::DocumentSnapshot& document) {
            SpecialistStudent::fromFirestore(document);  // throws for a document that cannot be read
            return std::optional(document);
        });

    cloud::WriteBatch batch = database->batch();
    QSet<QString> replacedIds;
    for (const cloud::DocumentSnapshot& document : replaced) {
        batch.remove(document.reference());
        replacedIds.insert(document.id());
    }
    for (const SpecialistStudent& student : roster) {
        auto placing = freeDocument(
            collection, SpecialistStudent::makeId(student.grade, student.classNumber, student.number),
            replacedIds);
        const cloud::DocumentReference document = co_await placing;
        batch.set(document, student.toFirestore());
    }
    auto commit = batch.commit();
    co_await commit;
}

}  // namespace quillory
