/*
 * Drives the specialist-teacher class-log page end to end against the fake cloud store. The
 * fixture signs in (as a normal or a demo user), sets specialist mode and seeds semesters, two
 * classes, two subjects and a two-cell timetable for both semesters. Helpers then find the visible
 * page, its grid, cells and sidebar, and read the specialistClassLogs collection back. Tests open
 * a cell's dialog by a press, by Enter or by an accessibility action, edit it, and check the
 * stored ids and fields, the grid cell and the sidebar's 체육 count. Failure cases make the next
 * commit fail and check that both the store and the dialog are unchanged.
 */
#include "app/core/utils/stored_fields.h"
#include "app/data/models/school_settings.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/class_log/view/class_log_screen.h"
#include "app/features/class_log/view/specialist_class_log_screen.h"
#include "app/features/class_log/widgets/class_log_right_sidebar.h"
#include "app/features/class_log/widgets/hours_progress_row.h"
#include "app/features/class_log/widgets/specialist_class_log_cell_dialog.h"
#include "app/features/class_log/widgets/specialist_class_log_right_sidebar.h"
#include "app/features/class_log/widgets/specialist_class_log_week_grid.h"
#include "app/features/class_log/widgets/specialist_week_grid_view.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/settings/providers/settings_providers.h"
#include "platform/intl/korean_date_format.h"
#include "platform/ui/drop_down.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"
#include "tests/app/features/class_log/class_log_fixtures.h"
#include "tests/app/features/class_log/view/keyboard_walk.h"
#include "tests/app/features/class_log/view/week_grid_checks.h"
#include "tests/support/fake_clock.h"
#include "tests/support/input_method.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace quillory {
namespace {

using test::waitUntil;

constexpr int kYear = 2026;
// The Monday of the week under test. Record ids in the assertions are built from its dates: 13
// April for weekday 1, 15 April for weekday 3.
const QDate kMonday(2026, 4, 13);
// Tuesday of that week. The fake clock is set to it.
const QDateTime kNow(QDate(2026, 4, 14), QTime(10, 0));

// A specialist teacher of 5-1 and 6-2 who teaches 영어 and 체육: 영어 in 5-1 on Monday's first period and
// 체육 in 6-2 on Tuesday's second, in both semesters.
class SpecialistClassLogPageTest : public test::AppTest {
protected:
    // The demo branch must return before any repository write, because the demo account cannot
    // write.
    void signIn(bool demo = false) {
        const cloud::AuthUser user = demo ? cloud.signInDemo() : cloud.signInNewUser();
        uid = user.uid;
        skipLegacyMigration(uid);
        seedMode(TeacherMode::specialist);
        // Waits until the seeded settings have been read back as the active year before anything
        // is saved through the repositories.
        ASSERT_TRUE(waitUntil([&] { return container.read(activeSchoolYearProvider) == kYear; }));
        const SemesterSettings semesters =
            test::semesters(QDate(2026, 3, 2), QDate(2026, 7, 17), QDate(2026, 8, 17), QDate(2027, 2, 12));
        const QList<SpecialistClass> classes{test::specialistClass(5, 1), test::specialistClass(6, 2)};
        const QStringList subjects{"영어", "체육"};
        // Demo data is written at the raw document paths, with class ids taken from the fixtures,
        // since no repository write would succeed.
        if (demo) {
            // The demo account cannot write: its data is put in the store directly, without a timetable.
            const QString year = QStringLiteral("users/%1/years/%2").arg(uid).arg(kYear);
            cloud.seed(year + "/semesterSettings/current", semesters.toFirestore());
            cloud.seed(year + "/specialistSettings/current", {{"specialistSubjects", subjects}});
            for (const SpecialistClass& listed : classes)
                cloud.seed(year + "/specialistClasses/" + listed.id, listed.toFirestore());
            return;
        }
        test::await(container.read(semesterSettingsRepoProvider)->save(semesters));
        test::await(container.read(specialistSettingsRepositoryProvider)->save(subjects));
        // Only grade and class number go to addClass; the fixture's ids are not used on this path.
        for (const SpecialistClass& listed : classes)
            test::await(container.read(specialistClassRepositoryProvider)
                            ->addClass(listed.grade, listed.classNumber));
        // Each entry is specialistCell(weekday, period, grade, class, subject): 영어 for 5-1 on
        // Monday's period 1 and 체육 for 6-2 on Tuesday's period 2. Each is upserted for semester 1
        // and semester 2.
        for (const SpecialistTimetableEntry& cell :
             {test::specialistCell(1, 1, 5, 1, "영어"), test::specialistCell(2, 2, 6, 2, "체육")}) {
            for (int semester : {1, 2})
                test::await(container.read(specialistTimetableRepositoryProvider)->upsert(cell, semester));
        }
    }
    // Overwrites the whole school-settings document. Tests call it while the app is running to
    // switch the teacher mode on the fly.
    void seedMode(TeacherMode mode) {
        cloud.seed("users/" + uid + "/settings/school", SchoolSettings{kYear, std::nullopt, mode}.toJson());
    }
    void openPage(QSize size = {1280, 800}) {
        startApp(QStringLiteral("/class-log"), size);
        ASSERT_TRUE(reaches("/class-log"));
        // A grid holding five days means the week has loaded, not just that the page was built.
        ASSERT_TRUE(waitUntil([&] { return grid() && grid()->isVisible() && grid()->days().size() == 5; }));
    }

    // Returns nullptr in homeroom mode or while no specialist page is visible. The mode-swap test
    // relies on that.
    SpecialistClassLogScreen* page() {
        for (SpecialistClassLogScreen* found : app->findChildren<SpecialistClassLogScreen*>()) {
            if (found->isVisible())
                return found;
        }
        return nullptr;
    }
    // Returns nullptr when there is no page, so callers can poll safely before the page exists.
    SpecialistWeekGridView* grid() { return page() ? page()->grid()->view() : nullptr; }
    // Converts one-based weekday and period to list indices. Callers first wait with cellIs, which
    // checks that the day and the period exist.
    const SpecialistWeekCell& cell(int weekday, int period) {
        return grid()->days().at(weekday - 1).cells.at(period - 1);
    }
    // The size checks run before `test` is called, so the predicate is never handed a cell that
    // does not exist yet.
    bool cellIs(int weekday, int period, const std::function<bool(const SpecialistWeekCell&)>& test) {
        return waitUntil([&] {
            return grid() && grid()->days().size() == 5 &&
                   grid()->days().at(weekday - 1).cells.size() >= period && test(cell(weekday, period));
        });
    }
    SpecialistClassLogCellDialog* openCell(int weekday, int period) {
        // The press takes {period - 1, weekday - 1}, which is row then column, the reverse of this
        // helper's own arguments.
        static_cast<ui::PaintedGrid*>(grid())->pressCell({period - 1, weekday - 1});
        // For weekday 3, period 3 this gives "4월 15일 (수) 3교시 전담 수업일지".
        const QString title = intl::formatDate(kMonday.addDays(weekday - 1), "M월 d일 (E)") +
                              QStringLiteral(" %1교시 전담 수업일지").arg(period);
        EXPECT_TRUE(dialogOpens(title)) << title.toStdString();
        // Returns nullptr if the top dialog is of another type. EXPECT rather than ASSERT lets the
        // test report the title and then continue.
        return qobject_cast<SpecialistClassLogCellDialog*>(topDialog());
    }
    // Picks an item by its data value, such as a class id like "6_2", not by its text.
    static void choose(ui::DropDown* box, const QVariant& value) {
        const int index = box->findData(value);
        ASSERT_GE(index, 0) << value.toString().toStdString();
        box->setCurrentIndex(index);
        // setCurrentIndex alone does not signal a user's pick, so activated is emitted by hand, as
        // a real choice would.
        emit box->activated(index);
    }
    // Seeds a record straight into the store with unit "1단원", bypassing the repository; this is
    // how the demo account gets data. For weekday 1, period 1, class 5-1 its id is
    // "2026-04-13_1_5_1".
    void saveRecord(int weekday, int period, int grade, int classNumber, const QString& subject) {
        SpecialistClassLogEntry entry =
            test::specialistRecord(kMonday.addDays(weekday - 1), period, grade, classNumber, subject);
        entry.unit = QStringLiteral("1단원");
        QVariantMap data = entry.toFirestore();
        // updatedAt is stored through stored::timestamp rather than left as it comes out of
        // toFirestore.
        data.insert(QStringLiteral("updatedAt"), stored::timestamp(entry.updatedAt));
        cloud.seed(
            QStringLiteral("users/%1/years/%2/specialistClassLogs/%3").arg(uid).arg(kYear).arg(entry.id),
            data);
    }
    // Sorted, so comparisons do not depend on the order the store returns documents in.
    QStringList storedIds() {
        const cloud::QuerySnapshot logs = test::await(
            cloud.db()
                .collection(QStringLiteral("users/%1/years/%2/specialistClassLogs").arg(uid).arg(kYear))
                .get());
        QStringList ids;
        for (const cloud::DocumentSnapshot& document : logs.docs())
            ids.append(document.id());
        ids.sort();
        return ids;
    }
    QVariantMap stored(const QString& id) {
        return test::await(cloud.db()
                               .doc(QStringLiteral("users/%1/years/%2/specialistClassLogs/%3")
                                        .arg(uid)
                                        .arg(kYear)
                                        .arg(id))
                               .get())
            .data();
    }
    SpecialistClassLogRightSidebar* sidebar() {
        SpecialistClassLogRightSidebar* found = app->findChild<SpecialistClassLogRightSidebar*>();
        return found && found->isVisible() ? found : nullptr;
    }
    // Reads each progress row's accessible name. The result is empty while the sidebar is hidden.
    QStringList sidebarRows() {
        QStringList rows;
        if (sidebar()) {
            for (const HoursProgressRow* row : sidebar()->findChildren<HoursProgressRow*>())
                rows.append(row->accessibleName());
        }
        return rows;
    }
    // The count of the one 체육 row (6-2's), 0 while there is none.
    int physicalEducationCount() {
        for (const QString& row : sidebarRows()) {
            if (row.startsWith(QStringLiteral("체육 ")))
                return row.section(QLatin1Char(' '), 1, 1).toInt();
        }
        return 0;
    }

    test::FakeClock clock{kNow};
    QString uid;
};

TEST_F(SpecialistClassLogPageTest, TheWeekShowsTheTimetableAndASaveReachesGridAndSidebar) {
    signIn();
    openPage();
    ASSERT_TRUE(cellIs(1, 1, [](const SpecialistWeekCell& c) { return c.subject == "영어"; }));
    EXPECT_EQ(cell(1, 1).classLabel, "5-1");
    EXPECT_FALSE(cell(1, 1).isRecorded());
    EXPECT_EQ(cell(2, 2).classLabel, "6-2");
    EXPECT_EQ(cell(3, 3).kind, SpecialistCellKind::empty);
    // The specialist page shows neither a this-week button nor a PDF export button.
    EXPECT_EQ(button("이번 주"), nullptr);
    EXPECT_EQ(button("pdf 내보내기"), nullptr);
    ASSERT_TRUE(waitUntil([&] { return physicalEducationCount() > 0; }))
        << sidebarRows().join(", ").toStdString();
    // The baseline, so the save below can be checked as exactly one more 체육 period.
    const int counted = physicalEducationCount();

    // An empty period: nothing chosen, nothing to save until both are.
    SpecialistClassLogCellDialog* dialog = openCell(3, 3);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->saveButton()->isEnabled());
    EXPECT_EQ(dialog->deleteButton(), nullptr);
    choose(dialog->subjectField(), "체육");
    EXPECT_FALSE(dialog->saveButton()->isEnabled());
    choose(dialog->classField(), "6_2");
    EXPECT_TRUE(dialog->saveButton()->isEnabled());
    // Surrounding spaces are trimmed, but the markup is kept as text: the stored unit is
    // "<b>2단원</b>".
    type("단원", "  <b>2단원</b>  ");
    // Content made only of spaces is stored as an empty string.
    dialog->contentField()->setText("   ");
    click("저장");
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    // Wednesday 15 April, period 3, class 6-2, so the id follows date_period_grade_class.
    EXPECT_EQ(storedIds(), QStringList{"2026-04-15_3_6_2"});
    EXPECT_EQ(stored("2026-04-15_3_6_2").value("unit").toString(), "<b>2단원</b>");
    EXPECT_EQ(stored("2026-04-15_3_6_2").value("content").toString(), "");
    ASSERT_TRUE(cellIs(3, 3, [](const SpecialistWeekCell& c) { return c.isRecorded(); }));
    EXPECT_EQ(cell(3, 3).unit, "<b>2단원</b>");
    EXPECT_TRUE(waitUntil([&] { return physicalEducationCount() == counted + 1; }))
        << sidebarRows().join(", ").toStdString();
}

// A lesson recorded with the keyboard alone, each key sent where the focus is: Enter opens Monday's first
// period, Tab walks every control of the dialog in reading order; Korean comes from the input method.
TEST_F(SpecialistClassLogPageTest, ALessonIsRecordedWithTheKeyboardAlone) {
    signIn();
    openPage();
    ASSERT_TRUE(cellIs(1, 1, [](const SpecialistWeekCell& c) { return c.subject == "영어"; }));
    // Tab focus on the grid puts it where a keyboard user would arrive; Enter then opens the
    // period named in the dialog title below.
    grid()->setFocus(Qt::TabFocusReason);
    test::pressKey(Qt::Key_Return);
    ASSERT_TRUE(dialogOpens("4월 13일 (월) 1교시 전담 수업일지"));

    // The walk stops on "저장" and types into 단원 and 학습내용 on the way. The returned names prove the
    // tab order of every control.
    EXPECT_EQ(test::tabThrough("저장", {{"단원", "Lesson 3"}, {"학습내용", "낱말 카드 놀이"}}),
              (QStringList{"과목", "학급", "단원", "학습내용", "취소", "저장"}));
    // Focus is on the save button after the walk, so Enter presses it.
    test::pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_EQ(storedIds(), QStringList{"2026-04-13_1_5_1"});
    EXPECT_EQ(stored("2026-04-13_1_5_1").value("content").toString(), "낱말 카드 놀이");
    EXPECT_TRUE(
        cellIs(1, 1, [](const SpecialistWeekCell& c) { return c.isRecorded() && c.unit == "Lesson 3"; }));
}

// In a window too short for the rows, an added period scrolls into view once the grid has its row.
TEST_F(SpecialistClassLogPageTest, AnAddedPeriodScrollsIntoViewInAShortWindow) {
    signIn();
    openPage({1280, 420});
    // Adding the period gives the grid a seventh row that does not fit in a 420-pixel window.
    click("7교시를 이번 주에만 추가");
    EXPECT_TRUE(waitUntil([&] { return grid()->shownRowCount() == 7 && test::lastRowInView(*grid()); }));
    EXPECT_GT(grid()->verticalScrollBar()->maximum(), 0);  // the seventh row did not fit without scrolling
}

TEST_F(SpecialistClassLogPageTest, SavingUnderAnotherClassLeavesOneRecordUnderTheNewId) {
    signIn();
    saveRecord(1, 1, 5, 1, "영어");
    openPage();
    ASSERT_TRUE(cellIs(1, 1, [](const SpecialistWeekCell& c) { return c.isRecorded(); }));
    SpecialistClassLogCellDialog* dialog = openCell(1, 1);
    EXPECT_EQ(dialog->unitField()->text(), "1단원");
    // Changing the class changes the record's id.
    choose(dialog->classField(), "6_2");
    click("저장");
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    // Only the new id remains, so the record under the old id is gone, and the unit moved with it.
    EXPECT_EQ(storedIds(), QStringList{"2026-04-13_1_6_2"});
    EXPECT_EQ(stored("2026-04-13_1_6_2").value("unit").toString(), "1단원");
    EXPECT_TRUE(cellIs(1, 1, [](const SpecialistWeekCell& c) { return c.classLabel == "6-2"; }));
}

TEST_F(SpecialistClassLogPageTest, AFailedMoveChangesNothingAndKeepsTheDialog) {
    signIn();
    saveRecord(1, 1, 5, 1, "영어");
    openPage();
    ASSERT_TRUE(cellIs(1, 1, [](const SpecialistWeekCell& c) { return c.isRecorded(); }));
    SpecialistClassLogCellDialog* dialog = openCell(1, 1);
    choose(dialog->classField(), "6_2");
    type("단원", "3단원");
    // The next commit fails; the save below is that commit.
    cloud.faults().failCommit(1);
    click("저장");
    ASSERT_TRUE(waitUntil([&] { return messageBarText().startsWith("저장 실패: "); }));
    EXPECT_EQ(topDialog(), dialog);
    EXPECT_FALSE(dialog->isBusy());
    EXPECT_EQ(dialog->unitField()->text(), "3단원");
    EXPECT_EQ(dialog->classField()->currentData().toString(), "6_2");
    // The dialog cannot be dismissed by clicking outside it.
    EXPECT_FALSE(dialog->barrierDismissible());
    // The old record is unchanged and no new id exists, so no part of the move reached the store.
    EXPECT_EQ(storedIds(), QStringList{"2026-04-13_1_5_1"});
    EXPECT_EQ(stored("2026-04-13_1_5_1").value("unit").toString(), "1단원");
}

TEST_F(SpecialistClassLogPageTest, ADeleteWaitsForItsConfirmation) {
    signIn();
    saveRecord(2, 2, 6, 2, "체육");
    openPage();
    ASSERT_TRUE(cellIs(2, 2, [](const SpecialistWeekCell& c) { return c.isRecorded(); }));
    SpecialistClassLogCellDialog* dialog = openCell(2, 2);
    click("삭제");
    ASSERT_TRUE(dialogOpens("수업일지 삭제"));
    EXPECT_TRUE(showsText("2교시 수업일지를 삭제할까요?"));
    // Cancelling the confirmation returns to the cell dialog and leaves the record in place.
    click("취소");
    ASSERT_TRUE(waitUntil([&] { return topDialog() == dialog; }));
    EXPECT_EQ(storedIds().size(), 1);

    click("삭제");
    ASSERT_TRUE(dialogOpens("수업일지 삭제"));
    QAbstractButton* confirm = nullptr;
    // The search is limited to the confirmation dialog, since the cell dialog beneath it has its
    // own "삭제" button.
    for (QAbstractButton* candidate : topDialog()->findChildren<QAbstractButton*>()) {
        if (candidate->text() == "삭제")
            confirm = candidate;
    }
    ASSERT_NE(confirm, nullptr);
    confirm->click();
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_TRUE(storedIds().isEmpty());
    // Once the record is gone, the cell falls back to its timetable subject.
    EXPECT_TRUE(
        cellIs(2, 2, [](const SpecialistWeekCell& c) { return !c.isRecorded() && c.subject == "체육"; }));
}

TEST_F(SpecialistClassLogPageTest, AFailedDeleteKeepsTheRecordAndTheDialog) {
    signIn();
    // The record's date is Tuesday 14 April, hence the id "2026-04-14_2_6_2" below.
    saveRecord(2, 2, 6, 2, "체육");
    openPage();
    ASSERT_TRUE(cellIs(2, 2, [](const SpecialistWeekCell& c) { return c.isRecorded(); }));
    SpecialistClassLogCellDialog* dialog = openCell(2, 2);
    // The next commit fails: the confirmed delete.
    cloud.faults().failCommit(1);
    click("삭제");
    ASSERT_TRUE(dialogOpens("수업일지 삭제"));
    for (QAbstractButton* candidate : topDialog()->findChildren<QAbstractButton*>()) {
        if (candidate->text() == "삭제")
            candidate->click();
    }
    ASSERT_TRUE(waitUntil([&] { return messageBarText().startsWith("삭제 실패: "); }));
    EXPECT_EQ(topDialog(), dialog);
    EXPECT_FALSE(dialog->isBusy());
    // The delete button stays enabled, so the delete can be tried again.
    EXPECT_TRUE(dialog->deleteButton()->isEnabled());
    EXPECT_EQ(storedIds(), QStringList{"2026-04-14_2_6_2"});
}

TEST_F(SpecialistClassLogPageTest, ARemovedClassStaysChosenWithItsNotice) {
    signIn();
    // Class 4-7 is not one of the seeded classes, which is what makes the record's class removed.
    saveRecord(1, 3, 4, 7, "음악");
    openPage();
    ASSERT_TRUE(cellIs(1, 3, [](const SpecialistWeekCell& c) { return c.isRecorded(); }));
    // Reached as a screen reader does: the accessible table's cell, named by its row and column.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    // Row 2 is the third period and column 0 is Monday, as the cell's name below confirms.
    QAccessibleInterface* slot = table->tableInterface()->cellAt(2, 0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->text(QAccessible::Name), "3교시 4월 13일 (월)");
    EXPECT_EQ(slot->text(QAccessible::Description), "음악, 4-7, 1단원");
    slot->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(dialogOpens("4월 13일 (월) 3교시 전담 수업일지"));
    auto* dialog = qobject_cast<SpecialistClassLogCellDialog*>(topDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->classField()->currentText(), "4학년 7반 (삭제됨)");
    EXPECT_EQ(dialog->subjectField()->currentText(), "음악");
    EXPECT_TRUE(dialog->orphanNotice()->isVisible());
    EXPECT_TRUE(dialog->saveButton()->isEnabled());
    // Choosing an existing class hides the removed-class notice.
    choose(dialog->classField(), "5_1");
    EXPECT_FALSE(dialog->orphanNotice()->isVisible());
}

TEST_F(SpecialistClassLogPageTest, OnASmallWindowTheDialogTakesAtMost92PercentOfItsHeight) {
    signIn();
    startApp(QStringLiteral("/class-log"), {600, 420});
    ASSERT_TRUE(reaches("/class-log"));
    ASSERT_TRUE(waitUntil([&] { return grid() && grid()->isVisible() && grid()->days().size() == 5; }));
    SpecialistClassLogCellDialog* dialog = openCell(1, 1);
    ASSERT_NE(dialog, nullptr);
    // In a 420-pixel-tall window the limit is qRound(386.4) = 386 pixels.
    EXPECT_LE(dialog->height(), qRound(420 * 0.92));
    // The dialog keeps at least 12 pixels from the top and 8 from each side.
    EXPECT_GE(dialog->y(), 12);
    EXPECT_GE(dialog->x(), 8);
    EXPECT_LE(dialog->x() + dialog->width(), 600 - 8);
}

// In an ordinary window the dialog is as tall as its fields: none is cut at the bottom.
TEST_F(SpecialistClassLogPageTest, InAnOrdinaryWindowTheDialogShowsEveryFieldAtItsFullHeight) {
    signIn();
    openPage();
    ASSERT_NE(openCell(1, 1), nullptr);
    for (const QString name : {"단원", "학습내용"}) {
        QWidget* field = shown<QWidget>(name);
        ASSERT_NE(field, nullptr) << name.toStdString();
        // A visible region as tall as the field means nothing at its bottom is clipped.
        EXPECT_EQ(field->visibleRegion().boundingRect().height(), field->height()) << name.toStdString();
    }
}

TEST_F(SpecialistClassLogPageTest, TheDemoAccountWritesNothing) {
    signIn(true);
    // The demo account cannot write, so its record is seeded directly.
    saveRecord(1, 1, 5, 1, "영어");
    openPage();
    ASSERT_TRUE(cellIs(1, 1, [](const SpecialistWeekCell& c) { return c.isRecorded(); }));
    const QStringList before = storedIds();
    // Both actions go through the same check: the demo notice appears, is confirmed, and the cell
    // dialog is dismissed by hand.
    for (const char* action : {"저장", "삭제"}) {
        SCOPED_TRACE(action);
        SpecialistClassLogCellDialog* dialog = openCell(1, 1);
        ASSERT_NE(dialog, nullptr);
        type("단원", "바뀐 단원");
        // The subject list arrives a moment after the record: until then nothing can be saved.
        ASSERT_TRUE(waitUntil([&] { return dialog->saveButton()->isEnabled(); }));
        click(action);
        if (QString(action) == "삭제") {
            ASSERT_TRUE(dialogOpens("수업일지 삭제"));
            for (QAbstractButton* candidate : topDialog()->findChildren<QAbstractButton*>()) {
                if (candidate->text() == "삭제")
                    candidate->click();
            }
        }
        ASSERT_TRUE(dialogOpens("체험 모드"));
        click("확인");
        ASSERT_TRUE(waitUntil([&] { return topDialog() == dialog; }));
        dialog->dismiss();
        ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    }
    // The ids are unchanged and the unit is still "1단원", so neither action wrote anything.
    EXPECT_EQ(storedIds(), before);
    EXPECT_EQ(stored("2026-04-13_1_5_1").value("unit").toString(), "1단원");
}

TEST_F(SpecialistClassLogPageTest, KoreanInputSurvivesANewClassAndIsSavedWhileComposed) {
    signIn();
    openPage();
    SpecialistClassLogCellDialog* dialog = openCell(1, 1);
    QLineEdit* unit = dialog->unitField()->edit();
    unit->setFocus();
    // Each pair is what the input method commits, then the text still being composed. The unit
    // ends with "단" in composition and nothing committed.
    test::sendInputMethod(unit, {{"", "ㄷ"}, {"", "단"}});
    QPlainTextEdit* content = dialog->contentField()->edit();
    content->setFocus();
    // The content commits "시" and keeps "ㄴ" in composition.
    test::sendInputMethod(content, {{"", "ㅅ"}, {"", "시"}, {"시", "ㄴ"}});
    // Adding a class while the dialog is open rebuilds its class list.
    test::await(container.read(specialistClassRepositoryProvider)->addClass(3, 4));
    ASSERT_TRUE(waitUntil([&] { return dialog->classField()->findData("3_4") >= 0; }));
    // The earlier choices and the half-typed text must survive that rebuild.
    EXPECT_EQ(dialog->classField()->currentData().toString(), "5_1");
    EXPECT_EQ(dialog->subjectField()->currentData().toString(), "영어");
    EXPECT_EQ(dialog->unitField()->text(), "단");
    EXPECT_EQ(content->toPlainText(), "시");
    EXPECT_TRUE(dialog->contentField()->isComposing());
    EXPECT_FALSE(dialog->barrierDismissible());
    // The text in composition becomes "낭", and the save happens while it is still uncommitted.
    test::sendInputMethod(content, "", "낭");
    click("저장");
    ASSERT_TRUE(waitUntil([&] { return storedIds().size() == 1; }));
    // The stored content includes the uncommitted "낭", and the unit includes the uncommitted "단".
    EXPECT_EQ(stored("2026-04-13_1_5_1").value("content").toString(), "시낭");
    EXPECT_EQ(stored("2026-04-13_1_5_1").value("unit").toString(), "단");
}

TEST_F(SpecialistClassLogPageTest, TheTeacherModeSwapsThePageAndTheSidebar) {
    signIn();
    seedMode(TeacherMode::homeroom);
    startApp(QStringLiteral("/class-log"));
    ASSERT_TRUE(reaches("/class-log"));
    // In homeroom mode the homeroom sidebar shows and no specialist page exists.
    ASSERT_TRUE(waitUntil([&] { return app->findChild<ClassLogRightSidebar*>() != nullptr; }));
    EXPECT_EQ(page(), nullptr);

    seedMode(TeacherMode::specialist);
    // Rewriting the mode in the store swaps the page without restarting the app.
    ASSERT_TRUE(waitUntil([&] { return page() != nullptr && sidebar() != nullptr; }));
    EXPECT_EQ(app->findChild<ClassLogRightSidebar*>(), nullptr);
    EXPECT_TRUE(showsText("전담 수업일지"));

    seedMode(TeacherMode::homeroom);
    EXPECT_TRUE(waitUntil([&] { return page() == nullptr && app->findChild<ClassLogRightSidebar*>(); }));
}

TEST_F(SpecialistClassLogPageTest, AWeekPastTheHolidayTableSaysSo) {
    signIn();
    openPage();
    // A 2099 week lies past the holiday table. The check below looks for a visible label that
    // names that year.
    container.read(selectedWeekProvider.notifier).setState(test::midnight(QDate(2099, 3, 2)));
    EXPECT_TRUE(waitUntil([&] {
        for (QLabel* label : page()->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().contains("2099"))
                return true;
        }
        return false;
    }));
}

TEST_F(SpecialistClassLogPageTest, ATeacherWithoutSetUpIsToldWhatIsMissing) {
    // Signs in without signIn, so no semesters, subjects, classes or timetable exist.
    uid = cloud.signInNewUser().uid;
    skipLegacyMigration(uid);
    seedMode(TeacherMode::specialist);
    openPage();
    EXPECT_TRUE(showsText("학기 설정이 비어있어요. 학급구성에서 1·2학기 기간을 입력해주세요."));
    EXPECT_TRUE(
        cellIs(1, 1, [](const SpecialistWeekCell& c) { return c.kind == SpecialistCellKind::empty; }));

    SpecialistClassLogCellDialog* dialog = openCell(1, 1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(waitUntil([&] { return dialog->setUpNotice()->isVisible(); }));
    // Without setup, the dialog's choices and save button stay disabled, and cancelling writes
    // nothing.
    EXPECT_FALSE(dialog->subjectField()->isEnabled());
    EXPECT_FALSE(dialog->classField()->isEnabled());
    EXPECT_FALSE(dialog->saveButton()->isEnabled());
    click("취소");
    EXPECT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_TRUE(storedIds().isEmpty());
}

// The store the pictures of docs/screenshots are taken on: this week (by the real clock) of a specialist
// teacher of four classes and an after-school class, the timetable of both semesters, a few records (one of
// a class removed since, for the dialog's notice) and targets for the sidebar's bars.
TEST_F(SpecialistClassLogPageTest, ScreenshotStore) {
    const QString target = qEnvironmentVariable("QUILLORY_SCREENSHOT_STORE");
    if (target.isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_STORE is not set";
    signIn();
    const QString year = QStringLiteral("users/%1/years/%2").arg(uid).arg(kYear);
    cloud.seed(year + "/specialistSettings/current",
               {{"specialistSubjects", QStringList{"영어", "체육", "음악"}}});
    // Together with signIn's 5-1 and 6-2 these give four classes, plus a grade-99 class labelled
    // "방과후 영어".
    for (const SpecialistClass& listed : {test::specialistClass(5, 2), test::specialistClass(6, 1),
                                          test::specialistClass(99, 1, QStringLiteral("방과후 영어"))})
        cloud.seed(year + "/specialistClasses/" + listed.id, listed.toFirestore());
    const QList<SpecialistTimetableEntry> week{
        test::specialistCell(1, 2, 5, 2, "영어"),  test::specialistCell(1, 3, 6, 1, "영어"),
        test::specialistCell(1, 5, 99, 1, "영어"), test::specialistCell(2, 1, 5, 1, "체육"),
        test::specialistCell(2, 3, 5, 2, "체육"),  test::specialistCell(2, 4, 6, 1, "음악"),
        test::specialistCell(3, 1, 6, 2, "음악"),  test::specialistCell(3, 2, 5, 1, "영어"),
        test::specialistCell(3, 4, 6, 1, "체육"),  test::specialistCell(4, 1, 5, 2, "음악"),
        test::specialistCell(4, 2, 6, 2, "영어"),  test::specialistCell(4, 5, 5, 1, "음악"),
        test::specialistCell(5, 1, 6, 1, "영어"),  test::specialistCell(5, 3, 5, 2, "체육"),
        test::specialistCell(5, 6, 99, 1, "음악")};
    // The fifteen cells go into both semesters, so the pictures look the same whichever semester
    // is current.
    for (const SpecialistTimetableEntry& cell : week) {
        for (int semester : {1, 2})
            test::await(container.read(specialistTimetableRepositoryProvider)->upsert(cell, semester));
    }
    // dayOfWeek counts Monday as 1, so a Thursday (4) steps back 3 days to its Monday.
    const QDate monday = QDate::currentDate().addDays(1 - QDate::currentDate().dayOfWeek());
    const auto record = [&](int weekday, int period, int grade, int classNumber, const QString& subject,
                            const QString& unit, const QString& content) {
        SpecialistClassLogEntry entry =
            test::specialistRecord(monday.addDays(weekday - 1), period, grade, classNumber, subject);
        entry.unit = unit;
        entry.content = content;
        QVariantMap data = entry.toFirestore();
        data.insert(QStringLiteral("updatedAt"), stored::timestamp(QDateTime::currentDateTime()));
        cloud.seed(year + "/specialistClassLogs/" + entry.id, data);
    };
    record(1, 1, 5, 1, "영어", "5단원 Where is the park?", "길 묻고 답하기\n역할놀이\n단어 퀴즈");
    record(1, 2, 5, 2, "영어", "5단원 Where is the park?", "");
    record(2, 1, 5, 1, "체육", "뜀틀 넘기", "도움닫기 연습");
    // Class 4-3 is not among the seeded classes, so this record shows the removed-class notice.
    record(3, 3, 4, 3, "음악", "리코더 합주", "");
    QVariantMap byClass;
    for (const char* key : {"5_1", "5_2", "6_1", "6_2"})
        byClass.insert(key, QVariantMap{{"영어", 34}, {"체육", 20}, {"음악", 12}});
    cloud.seed(year + "/specialistTeacherHours/current", {{"semester1", byClass}, {"semester2", byClass}});
    // Pending writes must settle before the store's files are copied.
    test::drainEvents();

    const QDir from(cloud.dataFolder());
    const QDir to(target);
    ASSERT_TRUE(to.mkpath(QStringLiteral(".")));
    // Copies each file of the fake store's data folder into the target directory.
    for (const QString& name : from.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from.filePath(name), to.filePath(name))) << name.toStdString();
}

}  // namespace
}  // namespace quillory
