/*
 * Walks the roster once in order and stops as soon as `limit` matches are collected. With a limit
 * of 0, it returns nothing.
 */
#include "app/shared/widgets/right_sidebar/student_search.h"

namespace quillory {

QList<Student> searchStudents(const QList<Student>& roster, const QString& query, qsizetype limit) {
    QList<Student> found;
    if (query.isEmpty())
        return found;
    for (const Student& student : roster) {
        if (found.size() == limit)
            break;
        // The name test is a substring match; the number test is exact, so query "1" matches pupil
        // 1 but not pupil 12.
        if (student.name.contains(query) || QString::number(student.number) == query)
            found.append(student);
    }
    return found;
}

}  // namespace quillory
