#include "app/shared/widgets/semester_toggle.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

namespace quillory {
namespace {

TEST(SemesterToggleTest, ReportsEveryClickAndShowsWhatTheOwnerPassesBack) {
    QList<int> reported;
    SemesterToggle toggle(2, [&](int semester) { reported << semester; });
    const auto segments = toggle.findChildren<QAbstractButton*>();
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments[0]->text(), QStringLiteral("1학기"));
    EXPECT_EQ(segments[1]->text(), QStringLiteral("2학기"));
    EXPECT_TRUE(segments[1]->isChecked());

    segments[1]->click();
    segments[0]->click();
    EXPECT_EQ(reported, (QList<int>{2, 1}));
    EXPECT_EQ(toggle.semester(), 2);  // unchanged until the owner says so

    toggle.setSemester(1);
    EXPECT_TRUE(segments[0]->isChecked());
    EXPECT_FALSE(segments[1]->isChecked());
}

}  // namespace
}  // namespace quillory
