#pragma once

#include "app/data/models/student.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>
#include <QList>

namespace quillory {

// The pupils of the homeroom class: students below the year document.
class StudentRepository {
public:
    StudentRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // Every snapshot sorted by number.
    Stream<QList<Student>> watchStudents() const;
    // How many stored pupils the list leaves out because they cannot be read (their numbers are unknown).
    QCoro::Task<int> unreadableStudentCount() const;
    // A new document with a generated id (the record's id is ignored).
    QCoro::Task<> addStudent(Student student) const;
    // Set-with-merge; a gender, birth date or parent phone that is none is removed from the document.
    QCoro::Task<> updateStudent(Student student) const;
    QCoro::Task<> deleteStudent(QString id) const;

private:
    cloud::CollectionReference collection() const;

    YearScope scope_;
};

}  // namespace quillory
