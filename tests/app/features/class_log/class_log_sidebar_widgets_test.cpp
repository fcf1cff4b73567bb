/*
 * Tests the sidebar pieces of the class log: the hours row's colour, count text and accessible
 * name; the right sidebar's response to semester settings arriving on a stream; and the
 * auto-adjust preview's change list and stats table. The sidebar tests run inside a
 * ProviderContainer. Its overrides swap preferences, the cloud app, the settings stream, the
 * current semester and both hours summaries for values the fixture owns. A test shapes the inputs
 * by reassigning those fields before it builds a widget, or by pushing a value into the stream.
 */
#include "app/data/providers/semester_providers.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/class_log/providers/subject_hours_providers.h"
#include "app/features/class_log/widgets/auto_hours_adjust_preview_section.h"
#include "app/features/class_log/widgets/class_log_right_sidebar.h"
#include "app/features/class_log/widgets/hours_progress_row.h"
#include "platform/state/provider_scope.h"
#include "tests/app/features/class_log/class_log_fixtures.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/stream_controller.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>

namespace quillory {
namespace {

// The count is the sum of each summary's last two numbers over the second one: 18+2 shows "20 /
// 20" and 25+5 shows "30 / 20". A zero target prints only the sum ("7"). The colour follows that
// sum against the target: 16 of 20 is success, 10 is info, 9 is warning, exactly 20 is success and
// 30 is error.
TEST(HoursProgressRowTest, ColourAndCountFollowTheShareOfTheTarget) {
    struct Case {
        SubjectHoursSummary summary;
        // A pointer to member lets each case name which palette field the row must pick, without
        // depending on any theme's actual colour values.
        QColor AppColorsExtension::*color;
        QString count;
    };
    const Case cases[] = {
        {{"국어", 20, 16, 0}, &AppColorsExtension::success, "16 / 20"},
        {{"국어", 20, 10, 0}, &AppColorsExtension::info, "10 / 20"},
        {{"국어", 20, 9, 0}, &AppColorsExtension::warning, "9 / 20"},
        {{"국어", 20, 18, 2}, &AppColorsExtension::success, "20 / 20"},  // reached, not over
        {{"국어", 20, 25, 5}, &AppColorsExtension::error, "30 / 20"},
        {{"영어", 0, 4, 3}, &AppColorsExtension::warning, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count.toStdString());
        EXPECT_TRUE(hoursRowColor(c.summary) == c.color);
        EXPECT_EQ(hoursCountText(c.summary), c.count);
        // The accessible name joins the subject and the count text with one space, giving for
        // example "국어 16 / 20".
        EXPECT_EQ(HoursProgressRow(c.summary).accessibleName(), c.summary.subject + " " + c.count);
    }
}

class ClassLogRightSidebarTest : public ::testing::Test {
protected:
    // Uses a recursive findChildren, so labels in nested sections are included and repeated texts
    // can be counted.
    QStringList texts(const QWidget& widget) {
        QStringList all;
        for (const QLabel* label : widget.findChildren<QLabel*>())
            all.append(label->text());
        return all;
    }

    test::CloudFixture cloud;
    QTemporaryDir folder;
    // Members are built in declaration order, so the temporary folder exists before the
    // preferences file path is taken from it.
    prefs::PreferencesStore preferences{folder.filePath("preferences.ini")};
    // The stream starts without a value, so a sidebar built before add() sees no semester
    // settings.
    test::StreamController<std::optional<SemesterSettings>> settings;
    // The overrides below capture this and return these lists when they are read, so a test that
    // reassigns them before building the sidebar changes what it shows.
    QList<SubjectHoursSummary> homeroom{{"국어", 20, 16, 0}, {"수학", 0, 3, 0}};
    QList<SubjectHoursSummary> specialist{{"영어", 10, 0, 4}};
    state::ProviderContainer container{{
        sharedPreferencesProvider.overrideWithValue(&preferences),
        cloudAppProvider.overrideWithValue(&cloud.app()),
        semesterSettingsProvider.overrideWith([this](state::Ref&) { return settings.stream(); }),
        currentSemesterProvider.overrideWithValue(2),
        subjectHoursSummaryProvider.overrideWith([this](state::Ref&) { return homeroom; }),
        specialistHoursSummaryProvider.overrideWith([this](state::Ref&) { return specialist; }),
    }};
    // Declared last, so the scope is built after every overridden value and destroyed before them.
    state::ProviderScope scope{container};
};

TEST_F(ClassLogRightSidebarTest, SectionsAppearWithTheSettingsAndHintsStandForMissingTargets) {
    const QString noSettings = "학기 설정이 비어있어요. 학급구성에서 1·2학기 기간을 입력해주세요.";
    const QString noTargets = "학급구성 → 기준시수 입력 → 반영";
    ClassLogRightSidebar sidebar;
    sidebar.resize(300, 700);
    sidebar.show();
    // Lets the provider reads settle, so the first assertions see the state before any settings
    // arrive.
    test::drainEvents();
    EXPECT_TRUE(texts(sidebar).contains(noSettings));
    EXPECT_TRUE(sidebar.findChildren<HoursProgressRow*>().isEmpty());

    settings.add(
        test::semesters(QDate(2026, 3, 2), QDate(2026, 7, 17), QDate(2026, 8, 17), QDate(2026, 12, 31)));
    // Settings travel through the stream asynchronously, so the test polls until the no-settings
    // hint disappears.
    ASSERT_TRUE(test::waitUntil([&] { return !texts(sidebar).contains(noSettings); }));
    // The semester label appears twice, and both come from the overridden current semester 2.
    EXPECT_EQ(texts(sidebar).count("(2학기)"), 2);
    QStringList rows;
    for (const HoursProgressRow* row : sidebar.findChildren<HoursProgressRow*>())
        rows.append(row->accessibleName());
    // Homeroom rows come before specialist rows. "수학 3" has a zero target, so it has no slash. "영어
    // 4 / 10" sums 0 and 4.
    EXPECT_EQ(rows, (QStringList{"국어 16 / 20", "수학 3", "영어 4 / 10"}));
    EXPECT_EQ(texts(sidebar).count(noTargets), 0);
}

// A section whose subjects all have zero targets shows the hint instead of rows, and an empty
// section does too, so each of the two sections adds one hint.
TEST_F(ClassLogRightSidebarTest, EachSectionWithoutAnyTargetShowsTheHint) {
    homeroom = {{"국어", 0, 16, 0}};  // hours counted, no target
    specialist = {};
    ClassLogRightSidebar sidebar;
    sidebar.show();
    settings.add(
        test::semesters(QDate(2026, 3, 2), QDate(2026, 7, 17), QDate(2026, 8, 17), QDate(2026, 12, 31)));
    ASSERT_TRUE(test::waitUntil([&] { return texts(sidebar).contains("우리반 시수"); }));
    EXPECT_EQ(texts(sidebar).count("학급구성 → 기준시수 입력 → 반영"), 2);
    EXPECT_TRUE(sidebar.findChildren<HoursProgressRow*>().isEmpty());
}

// Places six changes per day: i / 6 moves the date every sixth change and i % 6 + 1 cycles through
// 1 to 6. For example, i = 6 lands on the next day at position 1. The first stats row's fourth
// field equals the number of changes.
AutoAdjustPreview previewWith(int changes) {
    AutoAdjustPreview preview;
    QDate day(2026, 3, 2);
    for (int i = 0; i < changes; ++i)
        preview.changes.append({day.addDays(i / 6), i % 6 + 1, "국어", "수학"});
    preview.stats = {{"수학", 30, 10, changes, 0, true}, {"국어", 20, 30, 2, 2, true}};
    return preview;
}

// The list header always reports the full count. With 50 changes the list shows 50 rows and no
// extra line. With 51 it still shows 50 rows and adds a line for the remaining one. With 0 it
// shows no rows and shows the empty message instead.
TEST(AutoHoursAdjustPreviewSectionTest, TheChangeListStopsAtFiftyRowsWithALineForTheRest) {
    struct Case {
        int changes;
        int rows;
        QString more;  // empty: no extra line
    };
    for (const Case& c : {Case{50, 50, {}}, Case{51, 50, "외 1건 더…"}, Case{0, 0, {}}}) {
        SCOPED_TRACE(c.changes);
        AutoHoursAdjustPreviewSection section(previewWith(c.changes));
        EXPECT_EQ(section.findChildren<QWidget*>("changeRow").size(), c.rows);
        const QLabel* more = section.findChild<QLabel*>("moreChanges");
        // A missing label and an empty text compare the same, through the default QString.
        EXPECT_EQ(more ? more->text() : QString(), c.more);
        QStringList labels;
        for (const QLabel* label : section.findChildren<QLabel*>())
            labels.append(label->text());
        EXPECT_TRUE(labels.contains(QString("변경 목록 (%1건)").arg(c.changes)));
        EXPECT_EQ(labels.contains("변경할 셀이 없어요."), c.changes == 0);
    }
}

TEST(AutoHoursAdjustPreviewSectionTest, TheTableDropsItsHeaderBelow380PixelsAndShowsNetChanges) {
    AutoAdjustStatsTable table(previewWith(3));
    table.show();
    // The widths go narrow, wide, then narrow again, which checks that the switch at 380 px also
    // reverses.
    for (const auto& [width, wide] : {std::pair{379, false}, std::pair{380, true}, std::pair{379, false}}) {
        table.resize(width, 400);
        // The resize event must be processed before isWide is read.
        test::drainEvents();
        EXPECT_EQ(table.isWide(), wide) << width;
    }
    EXPECT_EQ(autoAdjustNetText(0), "–");  // added 2, removed 2
    EXPECT_EQ(autoAdjustNetText(3), "+3");
    EXPECT_EQ(autoAdjustNetText(-2), "-2");
}

}  // namespace
}  // namespace quillory
