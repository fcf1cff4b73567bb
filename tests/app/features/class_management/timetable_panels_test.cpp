/*
 * End-to-end tests of the class-management page's two timetable panels, the homeroom editor and
 * the specialist section, run against a fake cloud and a fake clock. Each test signs a user in,
 * seeds school settings, class information or cells through the repositories, opens the page, and
 * then drives the grid and its cell sheets with clicks on cells, chips, switches and buttons.
 * Results are checked twice: in what the grid reports to screen readers for a cell, and in what
 * the repositories return afterwards. signIn must run before any seeding helper, because those
 * build their paths from the uid it sets. openCell must open a sheet before the chip helpers are
 * used, because they search the top dialog.
 */
#include "app/core/utils/user_year_doc.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/class_management/view/specialist_max_periods_section.h"
#include "app/features/class_management/widgets/choice_chip.h"
#include "app/features/class_management/widgets/custom_subject_section.h"
#include "app/features/class_management/widgets/school_event_section.h"
#include "app/features/class_management/widgets/specialist_timetable_section.h"
#include "app/features/class_management/widgets/timetable_editor.h"
#include "app/features/class_management/widgets/timetable_grid.h"
#include "app/features/demo/services/demo_guard.h"
#include "platform/ui/switch_button.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/semester_dates.h"
#include "tests/support/wait.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

namespace quillory {
namespace {

using test::await;
using test::waitUntil;

// One year is used for the school settings, the year document path and the fake clock, so the
// seeded data and the app's "today" fall in the same school year.
constexpr int kYear = 2026;

// Every homeroom cell is built for grade 3 class 2, which is seedClassInfo's default class, so it
// can equal what the editor saves for that class when compared with EXPECT_EQ.
TimetableEntry homeroomCell(int weekday, int period, const QString& subject, bool specialist = false) {
    TimetableEntry entry;
    entry.weekday = weekday;
    entry.period = period;
    entry.subject = subject;
    entry.grade = 3;
    entry.classNumber = 2;
    entry.isSpecialist = specialist;
    return entry;
}

// Brace initialisation follows the field order: weekday, period, subject, grade, class number.
SpecialistTimetableEntry specialistCell(int weekday, int period, const QString& subject, int grade,
                                        int classNumber) {
    return {weekday, period, subject, grade, classNumber};
}

// Fixture shared by all panel tests; it adds seeding, grid and sheet helpers on top of the app
// fixture, plus a clock pinned to a school day.
class TimetablePanelsTest : public test::AppTest {
protected:
    // A demo sign-in seeds no school settings; any other sign-in gets a school settings document
    // for kYear with the requested teacher mode.
    void signIn(TeacherMode mode, bool demo = false) {
        const cloud::AuthUser user = demo ? cloud.signInDemo() : cloud.signInNewUser();
        uid = user.uid;
        skipLegacyMigration(uid);
        if (!demo)
            cloud.seed("users/" + uid + "/settings/school",
                       SchoolSettings{kYear, std::nullopt, mode}.toJson());
    }
    // Writes classInfo/current under the user's year document; without it the homeroom grid is
    // hidden and a notice is shown instead (see WithoutClassInformationTheGridGivesWayToANotice).
    void seedClassInfo(int grade = 3, int classNumber = 2) {
        cloud.seed(userYearDocPath(uid, kYear) + QStringLiteral("/classInfo/current"),
                   {{"grade", grade}, {"classNumber", classNumber}});
    }
    // An empty subject list skips the save entirely, so a test can register classes while leaving
    // the specialist without subjects.
    void seedSpecialist(const QStringList& subjects, const QList<std::pair<int, int>>& classes) {
        if (!subjects.isEmpty())
            await(container.read(specialistSettingsRepositoryProvider)->save(subjects));
        for (const auto& [grade, number] : classes)
            await(container.read(specialistClassRepositoryProvider)->addClass(grade, number));
    }
    // Each write is awaited, so the cell is in the fake cloud before the page opens or before the
    // next assertion runs. The semester defaults to 1.
    void store(const TimetableEntry& entry, int semester = 1) {
        await(container.read(timetableRepositoryProvider)->upsertEntry(entry, semester));
    }
    void store(const SpecialistTimetableEntry& entry, int semester = 1) {
        await(container.read(specialistTimetableRepositoryProvider)->upsert(entry, semester));
    }
    // Reads straight from the repository, independent of what the grid draws.
    QList<TimetableEntry> homeroomCells(int semester) {
        return await(container.read(timetableRepositoryProvider)->fetchTimetable(semester));
    }
    QList<SpecialistTimetableEntry> specialistCells(int semester) {
        return await(container.read(specialistTimetableRepositoryProvider)->fetchAll(semester));
    }

    // Starts the app on the class-management route (1280×900 unless a size is given) and waits
    // until a visible panel of the requested type exists. EXPECT is used instead of ASSERT because
    // gtest's fatal assertions cannot be used in a function that returns a value, so on failure
    // this returns nullptr.
    template <typename Panel>
    Panel* openPage(QSize size = {1280, 900}) {
        startApp(QStringLiteral("/class-management"), size);
        EXPECT_TRUE(reaches("/class-management"));
        Panel* panel = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (panel = shown<Panel>()) != nullptr; }));
        return panel;
    }
    // Waits for the grid to show and to draw `text` (the screen reader's description) in a cell.
    bool gridShows(TimetablePanel* panel, int weekday, int period, const QString& text) {
        // A hidden grid counts as not showing anything, so a notice replacing the grid never
        // satisfies this.
        return waitUntil([&] {
            if (!panel->grid()->isVisible())
                return false;
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(panel->grid());
            QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
            // Rows are periods and columns are weekdays, both counted from 1 in the tests. For
            // example, Monday period 2 is cellAt(1, 0).
            QAccessibleInterface* cell = cells ? cells->cellAt(period - 1, weekday - 1) : nullptr;
            // An empty expected text checks that a visible cell is blank.
            return cell && cell->text(QAccessible::Description) == text;
        });
    }
    // Presses the cell directly on the painted grid (row = period − 1, column = weekday − 1),
    // without mouse hit-testing, then waits for its sheet to open. The cast assumes grid() is a
    // ui::PaintedGrid.
    void openCell(TimetablePanel* panel, int weekday, int period) {
        ASSERT_TRUE(waitUntil([&] { return panel->grid()->isVisible(); }));
        static_cast<ui::PaintedGrid*>(panel->grid())->pressCell({period - 1, weekday - 1});
        ASSERT_TRUE(waitUntil([&] { return topDialog() != nullptr; }));
    }
    // Returns the first visible button whose text matches exactly, or nullptr; hidden buttons with
    // the same text are skipped.
    QAbstractButton* buttonIn(QWidget* root, const QString& text) {
        for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text() == text)
                return button;
        }
        return nullptr;
    }
    // Clicks the semester segment labelled with the number and 학기, and requires the panel to
    // switch at once, with no wait.
    void showSemester(TimetablePanel* panel, int semester) {
        QAbstractButton* segment = buttonIn(panel, QStringLiteral("%1학기").arg(semester));
        ASSERT_NE(segment, nullptr);
        segment->click();
        ASSERT_EQ(panel->shownSemester(), semester);
    }
    // Needs an open dialog: it reads topDialog() without a null check.
    QList<ChoiceChip*> chips() { return topDialog()->findChildren<ChoiceChip*>(); }
    // Texts of the selected chips, in the dialog's child order.
    QStringList selectedChips() {
        QStringList selected;
        for (ChoiceChip* chip : chips()) {
            if (chip->isSelected())
                selected << chip->text();
        }
        return selected;
    }
    // Clicks only the first chip with this text; if no chip matches, a non-fatal failure is
    // recorded.
    void pick(const QString& chipText) {
        for (ChoiceChip* chip : chips()) {
            if (chip->text() == chipText) {
                chip->click();
                return;
            }
        }
        ADD_FAILURE() << "no chip " << chipText.toStdString();
    }
    // Clicking a sheet button is expected to close every dialog; the wait fails if any stays open.
    void closeSheet(const QString& button) {
        click(button);
        ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    }

    // 9:00 on April 10 of kYear. The one test that needs another day sets the clock before signing
    // in, and later invalidates todayProvider to move the date again.
    test::FakeClock clock{QDateTime(QDate(kYear, 4, 10), QTime(9, 0))};
    QString uid;
};

// Walks one Monday period-2 cell through a first save, a change of subject with the specialist
// flag, a cancel, and a clear.
TEST_F(TimetablePanelsTest, TheHomeroomSheetSetsChangesMarksAndClearsACell) {
    signIn(TeacherMode::homeroom);
    seedClassInfo();
    auto* editor = openPage<TimetableEditor>();
    // Blank before any write; this also confirms the grid is visible.
    ASSERT_TRUE(gridShows(editor, 1, 2, {}));

    // A real click on the cell's place opens its sheet.
    QTest::mouseClick(editor->grid()->viewport(), Qt::LeftButton, {},
                      editor->grid()->cellRectOf(1, 2).center());
    // The sheet's title names the weekday and period of the clicked cell.
    ASSERT_TRUE(dialogOpens(QStringLiteral("월요일 2교시 과목 선택")));
    pick(QStringLiteral("국어"));
    closeSheet(QStringLiteral("저장"));
    ASSERT_TRUE(gridShows(editor, 1, 2, QStringLiteral("국어")));
    EXPECT_EQ(homeroomCells(1), QList<TimetableEntry>{homeroomCell(1, 2, "국어")});

    // Reopening preselects the stored subject.
    openCell(editor, 1, 2);
    EXPECT_EQ(selectedChips(), QStringList{"국어"});
    pick(QStringLiteral("수학"));
    // The 전담 수업 switch stores isSpecialist, and the grid then adds 전담 after the subject.
    shown<ui::SwitchButton>(QStringLiteral("전담 수업"))->click();
    closeSheet(QStringLiteral("저장"));
    ASSERT_TRUE(gridShows(editor, 1, 2, QStringLiteral("수학 전담")));
    EXPECT_EQ(homeroomCells(1), QList<TimetableEntry>{homeroomCell(1, 2, "수학", true)});

    // A cancel in between must not change the cell before it is cleared.
    openCell(editor, 1, 2);
    closeSheet(QStringLiteral("취소"));
    openCell(editor, 1, 2);
    closeSheet(QStringLiteral("이 칸 비우기"));
    ASSERT_TRUE(gridShows(editor, 1, 2, {}));
    // Clearing removes the stored entry rather than storing a blank subject.
    EXPECT_TRUE(homeroomCells(1).isEmpty());
}

// Seeds a known subject, a subject no longer offered, and a blank subject, then checks how each
// cell's sheet starts.
TEST_F(TimetablePanelsTest, TheHomeroomSheetStartsFromItsCell) {
    signIn(TeacherMode::homeroom);
    seedClassInfo(1, 4);
    store(homeroomCell(2, 1, "슬생"));
    store(homeroomCell(2, 2, "로봇"));  // an own subject removed since
    store(homeroomCell(2, 3, ""));
    auto* editor = openPage<TimetableEditor>();
    ASSERT_TRUE(gridShows(editor, 2, 1, QStringLiteral("슬생")));

    // One row per period on Tuesday; period 4 is the only empty cell.
    const struct {
        int period;
        QStringList selected;
        QString lastChip;
        bool offersClear;
    } cases[] = {
        {4, {}, QStringLiteral("진로"), false},
        {1, {"슬생"}, QStringLiteral("진로"), true},
        {2, {"로봇"}, QStringLiteral("로봇"), true},
        {3, {""}, QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        openCell(editor, 2, c.period);
        EXPECT_EQ(selectedChips(), c.selected);
        EXPECT_EQ(chips().last()->text(), c.lastChip);
        EXPECT_EQ(button(QStringLiteral("이 칸 비우기")) != nullptr, c.offersClear);
        // Save and the specialist switch are enabled exactly when some chip is selected.
        EXPECT_EQ(button(QStringLiteral("저장"))->isEnabled(), !c.selected.isEmpty());
        EXPECT_EQ(shown<ui::SwitchButton>(QStringLiteral("전담 수업"))->isEnabled(), !c.selected.isEmpty());
        for (ChoiceChip* chip : chips()) {
            if (chip->text() == QStringLiteral("슬생")) {
                // The short chip's tooltip gives its full name.
                EXPECT_EQ(chip->toolTip(), QStringLiteral("슬기로운생활"));
            }
        }
        closeSheet(QStringLiteral("취소"));
    }
}

// Seeds a period-7 cell above the six-period maximum next to a period-6 cell with the same
// subject, plus a blank cell, and checks that the grid draws and clears around them.
TEST_F(TimetablePanelsTest, TheHomeroomGridSurvivesOddStoredCells) {
    signIn(TeacherMode::homeroom);
    seedClassInfo();
    store(homeroomCell(1, 6, "국어"));
    store(homeroomCell(1, 7, "국어"));  // above the maximum of 6
    store(homeroomCell(2, 1, ""));
    auto* editor = openPage<TimetableEditor>();
    ASSERT_TRUE(gridShows(editor, 1, 6, QStringLiteral("국어")));
    const auto& days = editor->grid()->days();
    // Only six periods are laid out, so the period-7 cell is not drawn.
    EXPECT_EQ(days[0].size(), 6);
    // Period 6 does not join with the hidden period-7 cell below it, even though both hold the
    // same subject.
    EXPECT_FALSE(days[0][5].joinsBelow);
    // A stored blank subject still counts as a filled cell.
    EXPECT_TRUE(days[1][0].filled);

    openCell(editor, 1, 6);
    closeSheet(QStringLiteral("이 칸 비우기"));
    // The clear is written asynchronously after the sheet closes, so the test waits for the count
    // to drop from 3 to 2.
    ASSERT_TRUE(waitUntil([&] { return homeroomCells(1).size() == 2; }));
    // Clearing period 6 leaves both the period-7 cell and the blank cell stored.
    EXPECT_EQ(homeroomCells(1), (QList<TimetableEntry>{homeroomCell(1, 7, "국어"), homeroomCell(2, 1, "")}));
}

// With no classInfo seeded, the grid is hidden and a notice is shown instead.
TEST_F(TimetablePanelsTest, WithoutClassInformationTheGridGivesWayToANotice) {
    signIn(TeacherMode::homeroom);
    auto* editor = openPage<TimetableEditor>();
    EXPECT_TRUE(showsText(QStringLiteral("학급 정보(학년/반)를 먼저 저장해주세요")));
    EXPECT_FALSE(editor->grid()->isVisible());
}

// Seeds a cell directly under timetable/, outside any semester collection, and checks that the
// grid reads it as semester 1.
TEST_F(TimetablePanelsTest, AnOlderFlatTimetableShowsAsSemesterOneAndMovesThereOnTheFirstWrite) {
    signIn(TeacherMode::homeroom);
    seedClassInfo();
    cloud.seed(QStringLiteral("users/%1/years/%2/timetable/1_1").arg(uid).arg(kYear),
               homeroomCell(1, 1, "국어").toFirestore());
    auto* editor = openPage<TimetableEditor>();
    ASSERT_TRUE(gridShows(editor, 1, 1, QStringLiteral("국어")));

    openCell(editor, 3, 1);
    pick(QStringLiteral("과학"));
    closeSheet(QStringLiteral("저장"));
    // A first write into semester 1 also moves the flat cell across, so the semester-1 entries
    // collection holds 2 documents: the old cell and the new one.
    ASSERT_TRUE(gridShows(editor, 3, 1, QStringLiteral("과학")));
    EXPECT_TRUE(gridShows(editor, 1, 1, QStringLiteral("국어")));
    const cloud::QuerySnapshot moved =
        await(cloud.db()
                  .collection(QStringLiteral("users/%1/years/%2/timetable/1/entries").arg(uid).arg(kYear))
                  .get());
    EXPECT_EQ(moved.docs().size(), 2);
}

// On September 10, with semester dates built from July 20, the panel opens on semester 2 and keeps
// a manually chosen semester when the date changes.
TEST_F(TimetablePanelsTest, APanelFollowsTodaysSemesterUntilItsToggleIsUsed) {
    clock.set(QDateTime(QDate(kYear, 9, 10), QTime(9, 0)));
    signIn(TeacherMode::homeroom);
    seedClassInfo();
    test::await(
        container.read(semesterSettingsRepoProvider)->save(test::semesterDates(kYear, QDate(kYear, 7, 20))));
    store(homeroomCell(1, 1, "국어"), 1);
    store(homeroomCell(1, 1, "음악"), 2);
    auto* editor = openPage<TimetableEditor>();
    ASSERT_TRUE(waitUntil([&] { return editor->shownSemester() == 2; }));
    EXPECT_TRUE(gridShows(editor, 1, 1, QStringLiteral("음악")));
    // The copy button shows while semester 2 is displayed.
    EXPECT_TRUE(editor->copyButton()->isVisible());

    showSemester(editor, 1);
    ASSERT_TRUE(gridShows(editor, 1, 1, QStringLiteral("국어")));
    // The next day (as the midnight timer would) leaves the chosen semester alone.
    clock.set(QDateTime(QDate(kYear, 9, 11), QTime(9, 0)));
    // Invalidating todayProvider and draining events makes the app recompute today's date.
    container.invalidate(todayProvider);
    test::drainEvents();
    EXPECT_EQ(editor->shownSemester(), 1);

    // A write goes to the semester shown.
    openCell(editor, 1, 1);
    pick(QStringLiteral("수학"));
    closeSheet(QStringLiteral("저장"));
    ASSERT_TRUE(gridShows(editor, 1, 1, QStringLiteral("수학")));
    // The save went to semester 1, the semester shown, so semester 2 still holds only 음악.
    EXPECT_EQ(homeroomCells(2), QList<TimetableEntry>{homeroomCell(1, 1, "음악")});
}

// Drives the copy button through three states: semester 1 empty, semester 2 empty, and semester 2
// already filled.
TEST_F(TimetablePanelsTest, CopyingSemesterOneChecksAsksAndKeepsCellsAboveTheMaximum) {
    signIn(TeacherMode::homeroom);
    seedClassInfo();
    store(homeroomCell(5, 7, "동아리"), 1);  // above the maximum: semester 1 counts as empty
    auto* editor = openPage<TimetableEditor>();
    showSemester(editor, 2);

    click(QStringLiteral("1학기에서 복사"));
    // Semester 1 holds only an above-maximum cell, so it counts as empty: a message appears, no
    // dialog opens and nothing is copied.
    EXPECT_TRUE(showsMessage(QStringLiteral("1학기 시간표가 비어 있어요. 먼저 1학기를 입력해주세요.")));
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_TRUE(homeroomCells(2).isEmpty());
    ui::MessageBar::hideCurrent(app.get());

    // 25 cells up to the maximum in semester 1; semester 2 empty: copied without a question.
    for (int i = 0; i < 25; ++i)
        store(homeroomCell(i % 5 + 1, i / 5 + 1, QStringLiteral("국어")), 1);
    click(QStringLiteral("1학기에서 복사"));
    // Semester 2 is empty, so the copy runs without asking, and the count of 25 leaves out the
    // period-7 cell.
    EXPECT_TRUE(showsMessage(QStringLiteral("1학기 시간표 25칸을 2학기로 복사했어요.")));
    EXPECT_EQ(homeroomCells(2).size(), 25);
    ui::MessageBar::hideCurrent(app.get());

    // 12 cells in semester 2 and one above the maximum; the question names both counts.
    for (int period = 1; period <= 5; ++period)
        await(container.read(timetableRepositoryProvider)->deleteCell(1, period, 2));
    for (int period = 1; period <= 5; ++period)
        await(container.read(timetableRepositoryProvider)->deleteCell(2, period, 2));
    for (int period = 1; period <= 3; ++period)
        await(container.read(timetableRepositoryProvider)->deleteCell(3, period, 2));
    store(homeroomCell(4, 7, "방과후"), 2);
    ASSERT_EQ(homeroomCells(2).size(), 13);

    click(QStringLiteral("1학기에서 복사"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("2학기 시간표를 덮어쓸까요?")));
    // The question counts 12 cells, leaving out the stored period-7 cell.
    EXPECT_TRUE(
        showsText(QStringLiteral("지금 2학기에 입력된 12칸이 지워지고 1학기 시간표 25칸으로 바뀝니다.")));
    closeSheet(QStringLiteral("취소"));
    EXPECT_EQ(homeroomCells(2).size(), 13);

    click(QStringLiteral("1학기에서 복사"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("2학기 시간표를 덮어쓸까요?")));
    closeSheet(QStringLiteral("덮어쓰기"));
    EXPECT_TRUE(showsMessage(QStringLiteral("1학기 시간표 25칸을 2학기로 복사했어요.")));
    const QList<TimetableEntry> second = homeroomCells(2);
    // 25 copied cells plus the kept period-7 cell make 26; semester 1's period-7 cell is not
    // copied.
    EXPECT_EQ(second.size(), 26);
    EXPECT_TRUE(second.contains(homeroomCell(4, 7, "방과후")));
    EXPECT_FALSE(second.contains(homeroomCell(5, 7, "동아리")));
    // Once the copy finishes, the button leaves its copying state and gets its label back.
    EXPECT_FALSE(editor->isCopying());
    EXPECT_EQ(editor->copyButton()->text(), QStringLiteral("1학기에서 복사"));
}

// Failed writes show an error message and leave the grid and the stored data unchanged, for a
// save, a clear and a copy; a failed read stops the copy before it asks.
TEST_F(TimetablePanelsTest, FailedWritesAndReadsAreToldAndChangeNothing) {
    signIn(TeacherMode::homeroom);
    seedClassInfo();
    store(homeroomCell(1, 1, "국어"), 1);
    store(homeroomCell(1, 1, "음악"), 2);
    auto* editor = openPage<TimetableEditor>();
    ASSERT_TRUE(gridShows(editor, 1, 1, QStringLiteral("국어")));

    const struct {
        const char* name;
        QString button;
    } writes[] = {{"set", QStringLiteral("저장")}, {"clear", QStringLiteral("이 칸 비우기")}};
    for (const auto& write : writes) {
        SCOPED_TRACE(write.name);
        // A commit failure is armed before each write; for the clear case, the chip picked first
        // is irrelevant.
        cloud.faults().failCommit(1);
        openCell(editor, 1, 1);
        pick(QStringLiteral("수학"));
        closeSheet(write.button);
        EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
        EXPECT_TRUE(gridShows(editor, 1, 1, QStringLiteral("국어")));
        ui::MessageBar::hideCurrent(app.get());
    }

    showSemester(editor, 2);
    cloud.faults().failCommit(1);
    click(QStringLiteral("1학기에서 복사"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("2학기 시간표를 덮어쓸까요?")));
    closeSheet(QStringLiteral("덮어쓰기"));
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("복사 실패: ")); }));
    EXPECT_EQ(homeroomCells(2), QList<TimetableEntry>{homeroomCell(1, 1, "음악")});
    // After a failed copy, the button is enabled again.
    EXPECT_TRUE(editor->copyButton()->isEnabled());
    ui::MessageBar::hideCurrent(app.get());

    // With reads failing, the copy cannot count either semester, so it reports failure without
    // opening a dialog.
    cloud.faults().failReads(cloud::Source::Default);
    click(QStringLiteral("1학기에서 복사"));
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("복사 실패: ")); }));
    EXPECT_EQ(topDialog(), nullptr);
}

// With a class but no subjects, the subject notice is shown; with subjects but no classes, the
// class notice is shown; once both exist, the grid draws the stored cell as subject then
// grade-class.
TEST_F(TimetablePanelsTest, TheSpecialistPanelAsksForSubjectsThenClasses) {
    signIn(TeacherMode::specialist);
    seedSpecialist({}, {{3, 2}});
    store(specialistCell(1, 1, "음악", 3, 2));
    auto* section = openPage<SpecialistTimetableSection>();
    EXPECT_TRUE(showsText(QStringLiteral("전담 과목을 먼저 선택해 주세요")));
    EXPECT_FALSE(section->grid()->isVisible());

    await(container.read(specialistClassRepositoryProvider)
              ->removeClass(SpecialistClass::makeId(3, 2), SpecialistClass{"3_2", 3, 2, std::nullopt}));
    await(container.read(specialistSettingsRepositoryProvider)->save({"음악"}));
    EXPECT_TRUE(showsText(QStringLiteral("담당 학급을 먼저 등록해 주세요")));

    await(container.read(specialistClassRepositoryProvider)->addClass(3, 2));
    EXPECT_TRUE(gridShows(section, 1, 1, QStringLiteral("음악 3-2")));
}

// Seeds cells for an untaught class, a blank subject, a subject no longer chosen and an
// above-maximum period, then checks the grid, each sheet's start state, and the writes.
TEST_F(TimetablePanelsTest, TheSpecialistSheetSetsAndClearsAndStartsFromItsCell) {
    signIn(TeacherMode::specialist);
    seedSpecialist({"음악", "미술"}, {{3, 2}, {4, 1}});
    store(specialistCell(1, 1, "음악", 3, 2));
    store(specialistCell(1, 2, "음악", 5, 9));  // a class no longer taught
    store(specialistCell(1, 3, "", 3, 2));
    store(specialistCell(1, 4, "영어", 4, 1));  // a subject no longer chosen
    store(specialistCell(1, 7, "음악", 3, 2));  // above the maximum
    auto* section = openPage<SpecialistTimetableSection>();
    ASSERT_TRUE(gridShows(section, 1, 1, QStringLiteral("음악 3-2")));
    // A cell for a class no longer taught is still drawn.
    EXPECT_TRUE(gridShows(section, 1, 2, QStringLiteral("음악 5-9")));
    EXPECT_TRUE(gridShows(section, 1, 3, {}));
    EXPECT_EQ(section->grid()->days()[0].size(), 6);

    // Save is enabled only when both a subject and a class are selected.
    const struct {
        int period;
        QStringList selected;
        bool offersClear;
        bool canSave;
    } cases[] = {
        {5, {}, false, false},
        {1, {"음악", "3학년 2반"}, true, true},
        {2, {"음악"}, true, false},  // its class is no longer taught
        {3, {"3학년 2반"}, true, false},
        {4, {"영어", "4학년 1반"}, true, true},  // its subject is no longer chosen: the last chip
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        openCell(section, 1, c.period);
        EXPECT_EQ(topDialog()->title(), QStringLiteral("월요일 %1교시 편집").arg(c.period));
        EXPECT_EQ(selectedChips(), c.selected);
        EXPECT_EQ(button(QStringLiteral("이 칸 비우기")) != nullptr, c.offersClear);
        EXPECT_EQ(button(QStringLiteral("저장"))->isEnabled(), c.canSave);
        closeSheet(QStringLiteral("취소"));
    }

    // The removed class's cell saves once a class is chosen.
    openCell(section, 1, 2);
    pick(QStringLiteral("4학년 1반"));
    closeSheet(QStringLiteral("저장"));
    ASSERT_TRUE(gridShows(section, 1, 2, QStringLiteral("음악 4-1")));

    openCell(section, 2, 3);
    pick(QStringLiteral("미술"));
    pick(QStringLiteral("3학년 2반"));
    closeSheet(QStringLiteral("저장"));
    ASSERT_TRUE(gridShows(section, 2, 3, QStringLiteral("미술 3-2")));

    openCell(section, 1, 3);
    closeSheet(QStringLiteral("이 칸 비우기"));
    // The 5 seeded cells gain Tuesday period 3 and lose Monday period 3, back to 5; the update to
    // Monday period 2 rewrites a cell without adding one.
    ASSERT_TRUE(waitUntil([&] { return specialistCells(1).size() == 5; }));
    const QList<SpecialistTimetableEntry> stored = specialistCells(1);
    EXPECT_TRUE(stored.contains(specialistCell(2, 3, "미술", 3, 2)));
    EXPECT_TRUE(stored.contains(specialistCell(1, 2, "음악", 4, 1)));
    // The above-maximum cell is never touched by the sheet's writes.
    EXPECT_TRUE(stored.contains(specialistCell(1, 7, "음악", 3, 2)));
}

// The specialist copy words its messages with 전담, counts only cells within the maximum, and
// replaces semester 2 entirely.
TEST_F(TimetablePanelsTest, TheSpecialistCopyUsesItsOwnTextsAndSkipsCellsAboveTheMaximum) {
    signIn(TeacherMode::specialist);
    seedSpecialist({"음악"}, {{3, 2}});
    auto* section = openPage<SpecialistTimetableSection>();
    ASSERT_TRUE(waitUntil([&] { return section->grid()->isVisible(); }));
    showSemester(section, 2);
    click(QStringLiteral("1학기에서 복사"));
    EXPECT_TRUE(showsMessage(QStringLiteral("1학기 전담 시간표가 비어 있어요. 먼저 1학기를 입력해주세요.")));
    ui::MessageBar::hideCurrent(app.get());

    store(specialistCell(1, 1, "음악", 3, 2), 1);
    // Period 8 is above the maximum, so it is neither counted in the question nor copied.
    store(specialistCell(1, 8, "음악", 3, 2), 1);
    store(specialistCell(2, 2, "음악", 3, 2), 2);
    click(QStringLiteral("1학기에서 복사"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("2학기 전담 시간표를 덮어쓸까요?")));
    EXPECT_TRUE(
        showsText(QStringLiteral("지금 2학기에 입력된 1칸이 지워지고 1학기 시간표 1칸으로 바뀝니다.")));
    closeSheet(QStringLiteral("덮어쓰기"));
    EXPECT_TRUE(showsMessage(QStringLiteral("1학기 전담 시간표 1칸을 2학기로 복사했어요.")));
    // Semester 2's own Tuesday cell is gone, and only the single copied cell remains.
    EXPECT_EQ(specialistCells(2), QList<SpecialistTimetableEntry>{specialistCell(1, 1, "음악", 3, 2)});
}

// For the demo account, a save, a clear and a copy each show the demo guard's message and change
// nothing.
TEST_F(TimetablePanelsTest, TheDemoAccountWritesAndCopiesNothing) {
    signIn(TeacherMode::homeroom, true);
    seedClassInfo();
    // The demo account keeps its year's data on the user document itself, in the old one-semester layout.
    cloud.seed(userYearDocPath(uid, kYear) + QStringLiteral("/timetable/1_1"),
               homeroomCell(1, 1, "국어").toFirestore());
    auto* editor = openPage<TimetableEditor>();
    ASSERT_TRUE(gridShows(editor, 1, 1, QStringLiteral("국어")));

    openCell(editor, 1, 1);
    pick(QStringLiteral("수학"));
    closeSheet(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    ui::MessageBar::hideCurrent(app.get());
    openCell(editor, 1, 1);
    closeSheet(QStringLiteral("이 칸 비우기"));
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    ui::MessageBar::hideCurrent(app.get());

    showSemester(editor, 2);
    click(QStringLiteral("1학기에서 복사"));
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    EXPECT_EQ(topDialog(), nullptr);
    // Both the grid and the stored semester-1 cell still show the seeded subject.
    EXPECT_TRUE(gridShows(editor, 1, 1, QStringLiteral("국어")));
    EXPECT_EQ(homeroomCells(1), QList<TimetableEntry>{homeroomCell(1, 1, "국어")});
}

// Checks where the panels sit: the homeroom editor lies between the custom-subject and
// school-event sections and collapses from its header. Switching the settings to specialist mode
// replaces it with the specialist section.
TEST_F(TimetablePanelsTest, ThePanelsTakeTheirPlacesInBothLayouts) {
    signIn(TeacherMode::homeroom);
    seedClassInfo();
    auto* editor = openPage<TimetableEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isExpanded());
    EXPECT_GT(editor->y(), shown<CustomSubjectSection>()->y());
    EXPECT_LT(editor->y(), shown<SchoolEventSection>()->y());
    editor->header()->click();
    EXPECT_FALSE(editor->grid()->isVisible());
    editor->header()->click();
    EXPECT_TRUE(editor->isExpanded());

    // Changing the teacher mode in the stored settings swaps the panels while the page stays open.
    cloud.seed("users/" + uid + "/settings/school",
               SchoolSettings{kYear, std::nullopt, TeacherMode::specialist}.toJson());
    SpecialistTimetableSection* section = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (section = shown<SpecialistTimetableSection>()) != nullptr; }));
    EXPECT_EQ(shown<TimetableEditor>(), nullptr);
    EXPECT_GT(section->y(), shown<SpecialistMaxPeriodsSection>()->y());
    EXPECT_LT(section->y(), shown<SchoolEventSection>()->y());
}

// Pictures of both panels and their sheets, on this file's test data.
TEST_F(TimetablePanelsTest, Screenshots) {
    if (!screenshotsWanted())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR is not set";
    signIn(TeacherMode::homeroom);
    seedClassInfo();
    // Period 5 (체육) is the only Monday cell marked as a specialist lesson.
    const QStringList monday{"국어", "국어", "수학", "수학", "체육", "창체"};
    for (int period = 1; period <= 6; ++period)
        store(homeroomCell(1, period, monday[period - 1], period == 5));
    store(homeroomCell(2, 2, "음악", true));
    store(homeroomCell(2, 3, "음악"));
    store(homeroomCell(3, 1, "과학"));
    store(homeroomCell(4, 4, "사회"));
    auto* editor = openPage<TimetableEditor>();
    ASSERT_TRUE(gridShows(editor, 2, 2, QStringLiteral("음악 전담")));
    takeScreenshots(QStringLiteral("timetable-homeroom"), [&] { return editor; });
    openCell(editor, 2, 2);
    takeScreenshots(QStringLiteral("timetable-homeroom-subject-sheet"), [&] { return app.get(); });
    closeSheet(QStringLiteral("취소"));
    // Narrow layout at 600 pixels wide; ensurePolished applies the style before capturing.
    app->resize(600, 900);
    editor->ensurePolished();
    takeScreenshots(QStringLiteral("timetable-homeroom-narrow"), [&] { return app.get(); });

    cloud.seed("users/" + uid + "/settings/school",
               SchoolSettings{kYear, std::nullopt, TeacherMode::specialist}.toJson());
    seedSpecialist({"음악", "미술"}, {{3, 2}, {4, 1}});
    store(specialistCell(1, 1, "음악", 3, 2));
    store(specialistCell(1, 2, "미술", 4, 1));
    store(specialistCell(3, 4, "음악", 4, 1));
    // Restores the wide window before the specialist section is captured.
    app->resize(1280, 900);
    SpecialistTimetableSection* section = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (section = shown<SpecialistTimetableSection>()) != nullptr; }));
    ASSERT_TRUE(gridShows(section, 1, 1, QStringLiteral("음악 3-2")));
    takeScreenshots(QStringLiteral("timetable-specialist"), [&] { return section; });
    openCell(section, 1, 1);
    takeScreenshots(QStringLiteral("timetable-specialist-cell-sheet"), [&] { return app.get(); });
    closeSheet(QStringLiteral("취소"));
}

}  // namespace
}  // namespace quillory
