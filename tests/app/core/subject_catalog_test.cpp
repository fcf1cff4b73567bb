/*
 * Checks the subject lists used by timetables and custom classes: the fixed ranking of 16 standard
 * subjects, the per-grade timetable lists, how a teacher's own subjects merge into them, and the
 * reserved and full names. The comparator puts ranked names first by rank and every other name
 * after them in plain string order. Own subjects are trimmed and filtered before they join a list.
 */
#include "app/core/constants/subject_catalog.h"
#include "app/core/constants/subject_order.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace quillory {
namespace {

QStringList names(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* name : list)
        result.append(QString::fromUtf8(name));
    return result;
}

TEST(StandardSubjectOrderTest, RanksTheSixteenSubjectsThenEverythingElseByStringOrder) {
    EXPECT_EQ(standardSubjectOrder().size(), 16);
    struct Case {
        const char* a;
        const char* b;
        bool aFirst;
    };
    // Unlisted names such as 가야금, 코딩 and the empty string sort after every listed one, and among
    // themselves by string order; "Art" precedes "art", and equal names are not less.
    const Case cases[] = {
        {"국어", "영어", true}, {"실과", "도덕", true},  {"슬생", "즐생", true},   {"즐생", "바생", true},
        {"진로", "코딩", true}, {"코딩", "진로", false}, {"가야금", "코딩", true}, {"코딩", "가야금", false},
        {"Art", "art", true},   {"국어", "국어", false}, {"창체", "진로", false},  {"", "국어", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(standardSubjectLess(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.aFirst)
            << c.a << " " << c.b;
    }
    // 진로 has rank 15, while an unlisted name gets 16, the size of the order, so it falls after
    // every listed subject.
    EXPECT_EQ(standardSubjectRank(QString::fromUtf8("진로")), 15);
    EXPECT_EQ(standardSubjectRank(QString::fromUtf8("봉사")), 16);

    QStringList shuffled = names({"코딩", "진로", "도덕", "실과", "가야금", "국어"});
    std::sort(shuffled.begin(), shuffled.end(), standardSubjectLess);
    EXPECT_EQ(shuffled, names({"국어", "실과", "도덕", "진로", "가야금", "코딩"}));
}

TEST(SubjectCatalogTest, TimetableListsFollowTheGradeBand) {
    EXPECT_EQ(SubjectCatalog::forTimetable(1).size(), 8);
    // Grade 0 gets the same list size as grade 1, and grade 99 the same list as grade 5.
    EXPECT_EQ(SubjectCatalog::forTimetable(0).size(), 8);
    EXPECT_EQ(SubjectCatalog::forTimetable(4).size(), 12);
    EXPECT_EQ(SubjectCatalog::forTimetable(6).size(), 13);
    EXPECT_EQ(SubjectCatalog::forTimetable(99), SubjectCatalog::forTimetable(5));
}

TEST(SubjectCatalogTest, OwnSubjectsJoinTheBandOnceEachAndNeverAsReservedNames) {
    // Own names are trimmed, the repeated 코딩 and the reserved 자율활동 are dropped, and the rest
    // follow the band's list.
    EXPECT_EQ(
        SubjectCatalog::forTimetable(2, names({" 영어 ", "코딩", "자율활동", "코딩", "CODING", "Coding"})),
        SubjectCatalog::forTimetable(2) + names({"영어", "코딩", "CODING"}));
    // 도덕 is already in the band so it is not repeated, and 기타 and 봉사활동 are reserved.
    EXPECT_EQ(SubjectCatalog::forTimetable(5, names({"도덕", "기타", "봉사활동", "코딩 "})),
              SubjectCatalog::forTimetable(5) + names({"코딩"}));
}

TEST(SubjectCatalogTest, CustomClassKeepsValidChoicesAndAppendsNewOwnSubjects) {
    // The saved 코딩 stays because it is still an own subject; 미디어 is not in the known list, so it
    // is appended.
    EXPECT_EQ(
        SubjectCatalog::forCustomClass(names({"국어", "코딩"}), names({"코딩", "미디어"}), names({"코딩"})),
        names({"국어", "코딩", "미디어"}));
    // 코딩 is known but no longer an own subject, so it is dropped; 미디어 is known, so it is not added
    // again.
    EXPECT_EQ(
        SubjectCatalog::forCustomClass(names({"국어", "코딩"}), names({"미디어"}), names({"코딩", "미디어"})),
        names({"국어"}));
    EXPECT_EQ(SubjectCatalog::forCustomClass(QStringList(), {}, std::nullopt), standardSubjectOrder());
    EXPECT_EQ(SubjectCatalog::forCustomClass(std::nullopt, names({"코딩"}), std::nullopt),
              standardSubjectOrder() + names({"코딩"}));
    // Own subjects created after the class was saved join at the end; an absent "known" list is empty.
    EXPECT_EQ(SubjectCatalog::forCustomClass(names({"수학"}), names({"코딩"}), std::nullopt),
              names({"수학", "코딩"}));
}

TEST(SubjectCatalogTest, ReservedAddableAndFullNames) {
    EXPECT_EQ(SubjectCatalog::reservedNames().size(), 27);
    EXPECT_TRUE(SubjectCatalog::isReserved(QString::fromUtf8(" 기타 ")));
    EXPECT_TRUE(SubjectCatalog::isReserved(QString::fromUtf8("창의적 체험활동")));
    EXPECT_FALSE(SubjectCatalog::isReserved(QString::fromUtf8("코딩")));
    EXPECT_TRUE(SubjectCatalog::isAddableBuiltIn(QString::fromUtf8(" 실과")));
    EXPECT_FALSE(SubjectCatalog::isAddableBuiltIn(QString::fromUtf8("자율")));
    EXPECT_EQ(SubjectCatalog::displayFull(QString::fromUtf8("슬생")), QString::fromUtf8("슬기로운생활"));
    EXPECT_EQ(SubjectCatalog::displayFull(QString::fromUtf8("코딩")), QString::fromUtf8("코딩"));
}

}  // namespace
}  // namespace quillory
