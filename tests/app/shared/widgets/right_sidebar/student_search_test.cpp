/*
 * Checks that searchStudents matches a query against name substrings or the student number,
 * returns at most five students, and keeps roster order. roster builds the input list and
 * namesFound reduces each result to names, so every expectation reads as a plain list.
 */
#include "app/shared/widgets/right_sidebar/student_search.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Numbers and ids follow list position from 1: the third name gets number 3 and id "s3".
QList<Student> roster(const QStringList& names) {
    QList<Student> students;
    for (int i = 0; i < names.size(); ++i) {
        Student student;
        student.id = QStringLiteral("s%1").arg(i + 1);
        student.number = i + 1;
        student.name = names[i];
        students.append(student);
    }
    return students;
}

QStringList namesFound(const QList<Student>& students, const QString& query) {
    QStringList names;
    for (const Student& student : searchStudents(students, query))
        names.append(student.name);
    return names;
}

TEST(StudentSearchTest, MatchesNameSubstringsOrTheExactNumber) {
    const auto students = roster({"김하늘", "이바다", "박3호", "최구름", "정하늘", "한별", "윤하늘3",
                                  "강하늘", "조하늘", "임하늘", "오하늘", "서하늘"});
    struct Case {
        QString query;
        QStringList expected;
    };
    // "3" finds 박3호 both by name and as number 3, yet it appears once. "03" finds nothing, so the
    // number is matched as written, not by numeric value. "12" reaches the twelfth student, and
    // "하늘" matches eight names but yields only the first five.
    const Case cases[] = {
        {"", {}},
        {"바다", {"이바다"}},
        {"3", {"박3호", "윤하늘3"}},  // number 3 is 박3호 itself
        {"03", {}},
        {"6", {"한별"}},
        {"12", {"서하늘"}},
        {"하늘", {"김하늘", "정하늘", "윤하늘3", "강하늘", "조하늘"}},  // at most five, in roster order
        {"없음", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesFound(students, c.query), c.expected) << c.query.toStdString();
}

TEST(StudentSearchTest, NumberAndNameMatchesKeepRosterOrder) {
    const auto students = roster({"가", "나3", "다"});
    // 나3 (number 2) matches by name and 다 (number 3) matches by number; both come back in roster
    // order, not grouped by how they matched.
    EXPECT_EQ(namesFound(students, QStringLiteral("3")), (QStringList{"나3", "다"}));
}

}  // namespace
}  // namespace quillory
