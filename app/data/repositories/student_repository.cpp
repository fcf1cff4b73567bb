/*
 * Keeps the homeroom pupils in a students collection below the year document. Reads go through
 * readableStudents, which keeps only the documents that Student::fromFirestore can turn into
 * records. The watch sorts those records by number, and the count method compares them with the
 * raw snapshot size. Each write adds, merges into or removes a single document.
 */
#include "app/data/repositories/student_repository.h"

#include "app/data/repositories/record_mapping.h"

#include <algorithm>

namespace quillory {

namespace {

QList<Student> readableStudents(const cloud::QuerySnapshot& snapshot) {
    return readableRecords<Student>(snapshot.docs(), [](const cloud::DocumentSnapshot& document) {
        return Student::fromFirestore(document.id(), document.data());
    });
}

}  // namespace

StudentRepository::StudentRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear)
    : scope_(auth, database, schoolYear, notSignedInText("StudentRepository")) {}

cloud::CollectionReference StudentRepository::collection() const {
    return scope_.yearDoc().collection(QStringLiteral("students"));
}

Stream<QList<Student>> StudentRepository::watchStudents() const {
    return collection().snapshots().map([](const cloud::QuerySnapshot& snapshot) {
        QList<Student> students = readableStudents(snapshot);
        // stable_sort keeps the snapshot's order among pupils that share a number.
        std::stable_sort(students.begin(), students.end(),
                         [](const Student& a, const Student& b) { return a.number < b.number; });
        return students;
    });
}

QCoro::Task<int> StudentRepository::unreadableStudentCount() const {
    const cloud::CollectionReference students = collection();
    auto read = students.get();
    const cloud::QuerySnapshot snapshot = co_await read;
    // The count is all documents minus the readable ones. For example, 30 stored documents of
    // which 28 parse gives 2.
    co_return static_cast<int>(snapshot.size() - readableStudents(snapshot).size());
}

QCoro::Task<> StudentRepository::addStudent(Student student) const {
    const cloud::CollectionReference students = collection();
    auto write = students.add(student.toFirestore());
    co_await write;
}

QCoro::Task<> StudentRepository::updateStudent(Student student) const {
    const cloud::DocumentReference document = collection().doc(student.id);
    QVariantMap data = student.toFirestore();
    // A merge set leaves untouched any field absent from the map. A field cleared to none
    // therefore needs an explicit delete marker, or the old gender, birth date or parent phone
    // would stay stored.
    if (!student.gender)
        data.insert(QStringLiteral("gender"), cloud::FieldValue::delete_());
    if (!student.birthDate)
        data.insert(QStringLiteral("birthDate"), cloud::FieldValue::delete_());
    if (!student.parentPhone)
        data.insert(QStringLiteral("parentPhone"), cloud::FieldValue::delete_());
    auto write = document.set(data, cloud::SetOptions{.merge = true});
    co_await write;
}

QCoro::Task<> StudentRepository::deleteStudent(QString id) const {
    const cloud::DocumentReference document = collection().doc(id);
    auto write = document.remove();
    co_await write;
}

}  // namespace quillory
