/*
 * Checks how homeroomSubjectsFor picks a homeroom's subject list from its optional class record
 * and the user's own subjects.
 */
#include "app/features/class_management/utils/homeroom_subjects.h"

#include "app/core/constants/subject_catalog.h"
#include "app/core/constants/subject_order.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// The user's own subjects, which are appended after every standard list below.
const QStringList kMine{QStringLiteral("코딩"), QStringLiteral("미디어")};

TEST(HomeroomSubjectsTest, TheGradeBandOrTheCustomClassChoice) {
    ClassInfo third;
    third.grade = 3;
    ClassInfo custom;
    custom.grade = ClassInfo::kCustomGrade;
    custom.customSubjects =
        QStringList{QStringLiteral("국어"), QStringLiteral("코딩"), QStringLiteral("삭제된과목")};
    custom.customKnownMine = QStringList{QStringLiteral("코딩")};
    ClassInfo customWithoutChoice;
    customWithoutChoice.grade = ClassInfo::kCustomGrade;

    // Without a record, the grade 5-6 band is used. A custom class keeps its saved subjects
    // without 삭제된과목, then adds only own subjects missing from customKnownMine: 미디어 is added and 코딩
    // is not repeated. A custom class with no saved subjects falls back to the standard order plus
    // its own subjects.
    const struct {
        const char* name;
        std::optional<ClassInfo> info;
        QStringList expected;
    } cases[] = {
        {"no record: grade 5-6 band", std::nullopt, SubjectCatalog::forTimetable(5) + kMine},
        {"grade 3", third, SubjectCatalog::forTimetable(3) + kMine},
        // Its still-existing choice, then the own subjects created after it was saved.
        {"grade 99", custom, {QStringLiteral("국어"), QStringLiteral("코딩"), QStringLiteral("미디어")}},
        {"grade 99 without a choice", customWithoutChoice, standardSubjectOrder() + kMine},
    };
    for (const auto& c : cases)
        EXPECT_EQ(homeroomSubjectsFor(c.info, kMine), c.expected) << c.name;
}

}  // namespace
}  // namespace quillory
