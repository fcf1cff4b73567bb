#pragma once

#include "app/data/models/student.h"

namespace quillory::test {

// A pupil of the roster as tests write one: its id, its number in the class and its name.
inline Student pupil(const QString& id, int number, const QString& name) {
    Student student;
    student.id = id;
    student.number = number;
    student.name = name;
    return student;
}

}  // namespace quillory::test
