/*
 * Drives the class-log page end to end inside the app test fixture. A signed-in homeroom teacher
 * of class 5-3 with a seeded timetable opens /class-log, presses grid cells, and fills the cell
 * dialog. Checks then read the painted grid cells and what the class-log repository stored for the
 * week. Cloud faults, a handler on the file-selector channel and provider overrides cover failed
 * saves, failed loads, the demo guard and PDF export. The fixture's steps run in order: signIn
 * sets uid before seedClass and seedTimetable write under it, and openPage comes last.
 */
#include "app/core/utils/user_year_doc.h"
#include "app/data/models/school_settings.h"
#include "app/data/providers/class_log_providers.h"
#include "app/data/providers/semester_providers.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_log/view/class_log_header.h"
#include "app/features/class_log/view/class_log_screen.h"
#include "app/features/class_log/widgets/class_log_cell_dialog.h"
#include "app/features/class_log/widgets/class_log_week_grid.h"
#include "app/features/class_log/widgets/week_grid_view.h"
#include "app/features/class_log/widgets/week_range_label.h"
#include "app/features/demo/services/demo_guard.h"
#include "platform/intl/korean_date_format.h"
#include "platform/plugins/channel_names.h"
#include "platform/ui/drop_down.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"
#include "tests/app/features/class_log/class_log_fixtures.h"
#include "tests/app/features/class_log/view/keyboard_walk.h"
#include "tests/app/features/class_log/view/week_grid_checks.h"
#include "tests/support/fake_clock.h"
#include "tests/support/input_method.h"
#include "tests/support/pdf_reader.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>

namespace quillory {
namespace {

using test::waitUntil;

// Written into the school settings, so the user's year documents live under 2026.
constexpr int kYear = 2026;
const QDate kMonday(2026, 4, 13);
// The fake clock stands on Tuesday of kMonday's week, so the page opens on that week and offers no
// "이번 주" button.
const QDateTime kNow(QDate(2026, 4, 14), QTime(10, 0));

class ClassLogPageTest : public test::AppTest {
protected:
    // Overrides are handed to AppTest, so a subclass can replace providers before the app is
    // built.
    explicit ClassLogPageTest(std::vector<state::Override> overrides = {})
        : test::AppTest(std::move(overrides)) {}

    void signIn(bool demo = false) {
        const cloud::AuthUser user = demo ? cloud.signInDemo() : cloud.signInNewUser();
        uid = user.uid;
        isDemo = demo;
        skipLegacyMigration(uid);
        // Only an ordinary user gets school settings seeded; the demo account is left as signIn
        // returns it.
        if (!demo)
            cloud.seed("users/" + uid + "/settings/school", SchoolSettings{kYear, std::nullopt}.toJson());
    }
    void seedClass() {
        cloud.seed(userYearDocPath(uid, kYear) + "/classInfo/current", {{"grade", 5}, {"classNumber", 3}});
    }
    void seedTimetable(const QList<TimetableEntry>& cells) {
        for (const TimetableEntry& cell : cells) {
            // Each cell is written for both semesters, so the timetable applies whichever semester
            // the shown week falls in.
            for (int semester : {1, 2})
                test::await(container.read(timetableRepositoryProvider)->upsertEntry(cell, semester));
        }
    }
    void openPage(QSize size = {1280, 800}) {
        startApp(QStringLiteral("/class-log"), size);
        ASSERT_TRUE(reaches("/class-log"));
        ASSERT_TRUE(waitUntil([&] { return screen() != nullptr; }));
    }
    // A homeroom teacher of class 5-3 whose Monday has 국어 in periods 1 to 3.
    void openSeededPage(QSize size = {1280, 800}) {
        signIn();
        seedClass();
        seedTimetable({test::timetableCell(1, 1, "국어"), test::timetableCell(1, 2, "국어"),
                       test::timetableCell(1, 3, "국어"), test::timetableCell(2, 1, "수학")});
        openPage(size);
        // Five days means Monday to Friday are laid out, so cell() can index them.
        ASSERT_TRUE(waitUntil([&] { return grid() && grid()->isVisible() && days().size() == 5; }));
    }

    ClassLogScreen* screen() {
        for (ClassLogScreen* found : app->findChildren<ClassLogScreen*>()) {
            if (found->isVisible())
                return found;
        }
        return nullptr;
    }
    // Yields null until the screen and its grid exist, so waits can poll it before the page is
    // built.
    WeekGridView* grid() { return screen() && screen()->grid() ? screen()->grid()->view() : nullptr; }
    const QList<WeekGridDay>& days() { return grid()->days(); }
    // Weekday 1 is Monday and period 1 the first row; both become 0-based indices with no bounds
    // check.
    const WeekGridCell& cell(int weekday, int period) { return days().at(weekday - 1).cells.at(period - 1); }
    bool cellIs(int weekday, int period, const std::function<bool(const WeekGridCell&)>& test) {
        // The day count and cell count are checked before test runs, so cell() is reached only in
        // range while the grid fills in.
        return waitUntil([&] {
            return grid() && days().size() == 5 && days().at(weekday - 1).cells.size() >= period &&
                   test(cell(weekday, period));
        });
    }
    ClassLogCellDialog* openCell(int weekday, int period) {
        // pressCell takes {row, column}, that is {period - 1, weekday - 1}. For weekday 1 the
        // expected title is "4월 13일 (월) 수업일지".
        static_cast<ui::PaintedGrid*>(grid())->pressCell({period - 1, weekday - 1});
        const QString title = intl::formatDate(kMonday.addDays(weekday - 1), "M월 d일 (E)") + " 수업일지";
        EXPECT_TRUE(dialogOpens(title)) << title.toStdString();
        return qobject_cast<ClassLogCellDialog*>(topDialog());
    }
    static void choose(ui::DropDown* box, const QVariant& value) {
        const int index = box->findData(value);
        ASSERT_GE(index, 0);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's pick. The
        // signal is emitted by hand so the dialog reacts as it would to a click.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    QList<ClassLogEntry> storedWeek() {
        // Reads the entries stored from Monday through Friday of kMonday's week.
        return test::await(container.read(classLogRepositoryProvider)
                               ->getForRange(test::midnight(kMonday), test::midnight(kMonday.addDays(4))));
    }
    void confirmWith(const QString& title, const QString& choice) {
        ASSERT_TRUE(dialogOpens(title)) << title.toStdString();
        click(choice);
    }

    test::FakeClock clock{kNow};
    QString uid;
    bool isDemo = false;
};

TEST_F(ClassLogPageTest, AThreePeriodSaveBecomesOneBlock) {
    openSeededPage();
    EXPECT_EQ(screen()->header()->weekLabel()->shownText(), "4월 13일 ~ 4월 17일 (금)");
    EXPECT_EQ(button("이번 주"), nullptr);
    // The timetable plans one faded block.
    ASSERT_TRUE(
        cellIs(1, 2, [](const WeekGridCell& c) { return c.fill == WeekCellFill::planned && c.joinsUp; }));
    // Only periods 1 to 6 are shown before any period is added.
    EXPECT_EQ(grid()->shownRowCount(), 6);

    ClassLogCellDialog* dialog = openCell(1, 1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->subject(), "국어");
    // Ending at period 3 widens the record to a 1~3 block, which brings up the notice below.
    choose(dialog->endField(), 3);
    EXPECT_TRUE(showsText(QString(QChar(0xe88e)) + "  1~3교시 전체에 동일한 내용이 저장됩니다"));
    // The blanks around the unit and the activity's trailing newline are trimmed on save, as the
    // cell checks below show.
    type("단원", "  2단원 비유  ");
    dialog->activityField()->setText("시 읽기\n");
    click("저장");
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    ASSERT_TRUE(cellIs(1, 3, [](const WeekGridCell& c) { return c.record && c.joinsUp && !c.joinsDown; }));
    EXPECT_TRUE(cell(1, 1).showsContent);
    EXPECT_EQ(cell(1, 1).unit, "2단원 비유");
    EXPECT_EQ(cell(1, 1).activity, "시 읽기");
    EXPECT_EQ(cell(1, 2).range, (std::pair<int, int>{1, 3}));
    // One stored entry per period of the block.
    EXPECT_EQ(storedWeek().size(), 3);
}

// A lesson recorded with the keyboard alone, each key sent where the focus is: arrows to Tuesday's first
// period, Enter opens it, Tab walks every control of the dialog in reading order; Korean comes from the
// input method.
TEST_F(ClassLogPageTest, ALessonIsRecordedWithTheKeyboardAlone) {
    openSeededPage();
    grid()->setFocus(Qt::TabFocusReason);
    // From Monday period 1, Down, Right and Up land on Tuesday period 1, whose timetable subject
    // is 수학.
    test::pressKey(Qt::Key_Down);
    test::pressKey(Qt::Key_Right);
    test::pressKey(Qt::Key_Up);
    test::pressKey(Qt::Key_Return);
    ASSERT_TRUE(dialogOpens("4월 14일 (화) 수업일지"));
    auto* dialog = qobject_cast<ClassLogCellDialog*>(topDialog());
    EXPECT_EQ(dialog->subject(), "수학");

    // tabThrough types the given texts into the named fields on its way and returns the label of
    // each control in focus order, stopping at 저장.
    EXPECT_EQ(test::tabThrough("저장", {{"단원", "3단원 분수"}, {"학습활동", "분수 막대 만들기"}}),
              (QStringList{"과목", "시작 교시", "종료 교시", "단원", "학습활동",
                           "전담 시간 (전담 교사가 진행)", "수업 안 함", "취소", "저장"}));
    // Focus rests on 저장, so Return saves.
    test::pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    ASSERT_EQ(storedWeek().size(), 1);
    EXPECT_EQ(storedWeek().first().unit, "3단원 분수");
    EXPECT_EQ(storedWeek().first().activity, "분수 막대 만들기");
    EXPECT_TRUE(cellIs(2, 1, [](const WeekGridCell& c) { return c.record && c.unit == "3단원 분수"; }));
}

TEST_F(ClassLogPageTest, NotTaughtAndItsUndo) {
    openSeededPage();
    openCell(1, 2);
    click("수업 안 함");
    // The confirmation dialog repeats the action as its button.
    confirmWith("이 시간 수업 안 함", "수업 안 함");
    EXPECT_TRUE(showsMessage("2교시를 \"수업 안 함\"으로 표시했어요"));
    ASSERT_TRUE(cellIs(1, 2, [](const WeekGridCell& c) { return c.kind == WeekCellKind::cleared; }));
    // The cleared period splits the planned block.
    EXPECT_FALSE(cell(1, 1).joinsDown);

    openCell(1, 2);
    // A cleared period offers only the undo, neither clearing again nor erasing.
    EXPECT_EQ(button("수업 안 함"), nullptr);
    EXPECT_EQ(button("일지 지우기"), nullptr);
    click("수업 안 함 취소");
    EXPECT_TRUE(showsMessage("\"수업 안 함\"을 취소했어요. 시간표 과목으로 돌아가요"));
    ASSERT_TRUE(
        cellIs(1, 2, [](const WeekGridCell& c) { return c.kind == WeekCellKind::lesson && !c.record; }));
    // The undo removes the cleared entry itself, so the week stores nothing and the cell falls
    // back to the timetable.
    EXPECT_TRUE(storedWeek().isEmpty());
}

TEST_F(ClassLogPageTest, EraseRemovesTheWholeBlockAndNotTaughtOnlyThePeriod) {
    openSeededPage();
    test::await(container.read(classLogRepositoryProvider)
                    ->saveRange(test::midnight(kMonday), 1, 3, "국어", "1단원", "읽기", false));
    ASSERT_TRUE(cellIs(1, 3, [](const WeekGridCell& c) { return c.record.has_value(); }));
    ClassLogCellDialog* dialog = openCell(1, 2);
    // Opening the middle period shows the whole block's range.
    EXPECT_EQ(dialog->startPeriod(), 1);
    EXPECT_EQ(dialog->endPeriod(), 3);
    click("일지 지우기");
    confirmWith("수업일지 지우기", "지우기");
    // Erasing from one period removes all three stored entries, and the cells fall back to the
    // planned timetable.
    ASSERT_TRUE(waitUntil([&] { return storedWeek().isEmpty(); }));
    EXPECT_TRUE(
        cellIs(1, 1, [](const WeekGridCell& c) { return !c.record && c.fill == WeekCellFill::planned; }));
}

TEST_F(ClassLogPageTest, AnExtraPeriodKeepsItsRowOnceSaved) {
    openSeededPage();
    click("7교시를 이번 주에만 추가");
    ASSERT_TRUE(waitUntil([&] { return grid()->shownRowCount() == 7; }));
    // Once period 7 is shown, the next offer is period 8.
    EXPECT_NE(button("8교시를 이번 주에만 추가"), nullptr);
    EXPECT_EQ(cell(2, 7).kind, WeekCellKind::adhocEmpty);

    ClassLogCellDialog* dialog = openCell(2, 7);
    // An added period's start is fixed to its own row, and it cannot be marked as not taught.
    EXPECT_FALSE(dialog->startField()->isEnabled());
    EXPECT_EQ(dialog->startPeriod(), 7);
    EXPECT_EQ(button("수업 안 함"), nullptr);
    click("저장");
    ASSERT_TRUE(cellIs(2, 7, [](const WeekGridCell& c) { return c.record.has_value(); }));

    click("다음 주");
    ASSERT_TRUE(waitUntil([&] { return days().first().date == kMonday.addDays(7); }));
    // The next week has no record in period 7, so it shows six rows again.
    EXPECT_EQ(grid()->shownRowCount(), 6);
    EXPECT_NE(button("이번 주"), nullptr);
    click("이전 주");
    // Back on this week the seventh row stays, because a record was saved in it.
    ASSERT_TRUE(waitUntil([&] { return days().first().date == kMonday && grid()->shownRowCount() == 7; }));
    EXPECT_NE(button("8교시를 이번 주에만 추가"), nullptr);
    click("다음 주");
    ASSERT_TRUE(waitUntil([&] { return days().first().date == kMonday.addDays(7); }));
    click("다음 주");
    ASSERT_TRUE(waitUntil([&] { return days().first().date == kMonday.addDays(14); }));
    // "이번 주" jumps back to the clock's week from two weeks ahead.
    click("이번 주");
    EXPECT_TRUE(waitUntil([&] { return days().first().date == kMonday; }));
}

// In a window too short for the rows, an added period scrolls into view once the grid has its row.
TEST_F(ClassLogPageTest, AnAddedPeriodScrollsIntoViewInAShortWindow) {
    openSeededPage({1280, 420});
    click("7교시를 이번 주에만 추가");
    EXPECT_TRUE(waitUntil([&] { return grid()->shownRowCount() == 7 && test::lastRowInView(*grid()); }));
    // The window is 420 pixels high.
    EXPECT_GT(grid()->verticalScrollBar()->maximum(), 0);  // the seventh row did not fit without scrolling
}

TEST_F(ClassLogPageTest, KoreanInputSurvivesASubjectListChangeAndIsSavedWhileComposed) {
    openSeededPage();
    ClassLogCellDialog* dialog = openCell(1, 4);
    EXPECT_EQ(dialog->subject(), "국어");
    QPlainTextEdit* activity = dialog->activityField()->edit();
    activity->setFocus();
    // Each pair is a committed string then a composing string. After the third pair "시" is
    // committed and "ㄴ" is still being composed.
    test::sendInputMethod(activity, {{"", "ㅅ"}, {"", "시"}, {"시", "ㄴ"}});
    // Another own subject arrives while a syllable is being composed: only the list changes.
    cloud.seed("users/" + uid + "/settings/customSubjects", {{"subjects", QVariant(QStringList{"코딩"})}});
    ASSERT_TRUE(waitUntil([&] { return dialog->subjectField()->findData("코딩") >= 0; }));
    EXPECT_EQ(activity->toPlainText(), "시");
    EXPECT_TRUE(dialog->activityField()->isComposing());
    // The composing text becomes "낭". Saving while it is still composed must keep it, giving "시낭".
    test::sendInputMethod(activity, "", "낭");
    click("저장");
    ASSERT_TRUE(waitUntil([&] { return storedWeek().size() == 1; }));
    EXPECT_EQ(storedWeek().first().activity, "시낭");
}

// In a narrow window the dialog's "일지 지우기" and "수업 안 함" take a line above "취소" and "저장".
TEST_F(ClassLogPageTest, TheDialogsLeadingActionsWrapInANarrowWindow) {
    openSeededPage();
    // A saved one-period record makes both "일지 지우기" and "수업 안 함" appear.
    test::await(container.read(classLogRepositoryProvider)
                    ->saveRange(test::midnight(kMonday), 1, 1, "국어", "1단원", "", false));
    ASSERT_TRUE(cellIs(1, 1, [](const WeekGridCell& c) { return c.record.has_value(); }));
    ClassLogCellDialog* dialog = openCell(1, 1);
    ASSERT_NE(dialog, nullptr);
    QAbstractButton* erase = button("일지 지우기");
    QAbstractButton* save = button("저장");
    ASSERT_NE(erase, nullptr);
    ASSERT_NE(button("수업 안 함"), nullptr);
    EXPECT_FALSE(dialog->leadingButtonsWrapped());
    // In the wide window the leading buttons share the line of 저장.
    EXPECT_EQ(erase->geometry().center().y(), save->geometry().center().y());

    app->resize(420, 800);
    ASSERT_TRUE(waitUntil([&] { return dialog->leadingButtonsWrapped(); }));
    EXPECT_TRUE(waitUntil([&] { return erase->geometry().bottom() < save->geometry().top(); }));
}

// Past the built-in holiday table a note under the header says public holidays are not known; a week that
// crosses into such a year shows it too.
TEST_F(ClassLogPageTest, TheHolidayLimitNoticeShowsPastTheHolidayTable) {
    openSeededPage();
    // Returns the text of the visible notice label, or an empty string when none is shown.
    const auto notice = [&] {
        for (QLabel* label : screen()->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().contains("공휴일 정보가 없어요"))
                return label->text();
        }
        return QString();
    };
    const struct {
        QDate monday;
        QString expected;
    } cases[] = {
        {QDate(2030, 12, 30), "2031년 공휴일 정보가 없어요. 공휴일은 직접 추가해 주세요."},
        {QDate(2030, 12, 23), ""},
        {QDate(2023, 12, 25), "2023년 공휴일 정보가 없어요. 공휴일은 직접 추가해 주세요."},
        {QDate(2031, 3, 3), "2031년 공휴일 정보가 없어요. 공휴일은 직접 추가해 주세요."},
        {kMonday, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monday.toString(Qt::ISODate).toStdString());
        // Switches the shown week through the provider, so no navigation clicks are needed.
        container.read(selectedWeekProvider.notifier).setState(test::midnight(c.monday));
        EXPECT_TRUE(waitUntil([&] { return notice() == c.expected; })) << notice().toStdString();
    }
}

TEST_F(ClassLogPageTest, WithoutClassInformationTheGuideLeadsToTheSetUp) {
    signIn();
    openPage();
    ASSERT_TRUE(showsText("학급구성이 필요합니다"));
    // The export button stays available even before the class is set up.
    EXPECT_NE(button("pdf 내보내기"), nullptr);
    click("학급구성으로 이동");
    EXPECT_TRUE(reaches("/class-management"));
}

TEST_F(ClassLogPageTest, AFailedSaveKeepsTheDialogAndItsInput) {
    openSeededPage();
    ClassLogCellDialog* dialog = openCell(1, 1);
    type("단원", "3단원");
    // Makes the save's commit fail, so the dialog must survive the error.
    cloud.faults().failCommit(1);
    click("저장");
    ASSERT_TRUE(waitUntil([&] { return messageBarText().startsWith("저장 실패: "); }));
    EXPECT_EQ(topDialog(), dialog);
    EXPECT_FALSE(dialog->isSaving());
    EXPECT_EQ(dialog->unitField()->text(), "3단원");
    // With typed text a tap beside the dialog does not close it.
    EXPECT_FALSE(dialog->barrierDismissible());
}

TEST_F(ClassLogPageTest, ASubjectlessTimetableCellAsksForASubject) {
    signIn();
    seedClass();
    // A timetable cell with an empty subject gives the dialog no subject to save.
    seedTimetable({test::timetableCell(1, 1, "")});
    openPage();
    ASSERT_TRUE(waitUntil([&] { return grid() && days().size() == 5; }));
    openCell(1, 1);
    click("저장");
    EXPECT_TRUE(showsMessage("과목을 선택해 주세요"));
    EXPECT_TRUE(storedWeek().isEmpty());
}

TEST_F(ClassLogPageTest, TheDemoAccountWritesAndExportsNothing) {
    bool asked = false;
    // Records whether the file selector was ever asked; a demo export must stop before it.
    cloud.messenger().setMethodHandler(
        plugins::channels::fileSelector,
        [&](const QString&, const QVariant&, const engine::MethodReply& reply) {
            asked = true;
            reply.success(QVariant());
        });
    signIn(true);
    seedClass();
    openPage();
    ASSERT_TRUE(waitUntil([&] { return grid() && days().size() == 5; }));
    click("pdf 내보내기");
    EXPECT_TRUE(showsMessage(DemoGuard::kExportMessage));
    EXPECT_FALSE(asked);

    const QList<ClassLogEntry> before = storedWeek();
    for (const char* action : {"저장", "수업 안 함"}) {
        SCOPED_TRACE(action);
        ClassLogCellDialog* dialog = openCell(1, 1);
        ASSERT_NE(dialog, nullptr);
        // When an action is not offered for this cell, the dialog is closed and the loop moves on.
        if (!button(action)) {
            dialog->dismiss();
            ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
            continue;
        }
        click(action);
        ASSERT_TRUE(dialogOpens("체험 모드"));
        click("확인");
        // Dismissing the demo notice returns to the still-open cell dialog, so it is closed by
        // hand.
        ASSERT_TRUE(waitUntil([&] { return topDialog() == dialog; }));
        dialog->dismiss();
        ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    }
    // Neither action changed what is stored.
    EXPECT_EQ(storedWeek(), before);
}

TEST_F(ClassLogPageTest, TheWeekExportsAsAPdfUnderTheChosenName) {
    QTemporaryDir folder;
    QVariant answer = folder.filePath("다른 이름.pdf");
    QVariantMap asked;
    cloud.messenger().setMethodHandler(
        plugins::channels::fileSelector,
        [&](const QString&, const QVariant& arguments, const engine::MethodReply& reply) {
            asked = arguments.toMap();
            reply.success(answer);
        });
    openSeededPage();
    // Clearing Tuesday period 2 puts "수업 안 함" into the PDF.
    test::await(container.read(classLogRepositoryProvider)->clearCell(test::midnight(kMonday.addDays(1)), 2));
    click("pdf 내보내기");
    ASSERT_TRUE(showsMessage("PDF 저장 완료: 다른 이름.pdf"));
    // The suggested name is built from the class and the Monday-to-Friday range.
    EXPECT_EQ(asked.value("suggestedName").toString(), "5학년 3반_수업일지_2026-04-13~2026-04-17.pdf");
    QFile written(answer.toString());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const test::PdfContents pdf = test::readPdf(written.readAll());
    ASSERT_EQ(pdf.pageCount(), 1);
    for (const char* text :
         {"5학년 3반 수업일지", "1 / 1", "2026.04.13 ~ 2026.04.17", "수업 안 함", "—", "국어", "수학"})
        EXPECT_TRUE(QString(pdf.pages.first().text)
                        .remove(QLatin1Char(' '))
                        .contains(QString::fromUtf8(text).remove(QLatin1Char(' '))))
            << text;

    // A cancel writes nothing and says nothing.
    ui::MessageBar::hideCurrent(app.get());
    // A null reply from the selector is the cancel.
    answer = QVariant();
    asked.clear();
    click("pdf 내보내기");
    EXPECT_TRUE(waitUntil([&] { return !asked.isEmpty(); }));
    // Pending events run, so any message the cancel might post would be shown before the check.
    test::drainEvents();
    EXPECT_EQ(messageBarText(), QString());
    // Only the file from the first export is in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(ClassLogPageTest, AFailedLoadExportsNoFile) {
    QTemporaryDir folder;
    bool asked = false;
    cloud.messenger().setMethodHandler(
        plugins::channels::fileSelector,
        [&](const QString&, const QVariant&, const engine::MethodReply& reply) {
            asked = true;
            reply.success(folder.filePath("x.pdf"));
        });
    openSeededPage();
    // Default-source reads fail, so the export's load of the week fails.
    cloud.faults().failReads(cloud::Source::Default);
    click("pdf 내보내기");
    ASSERT_TRUE(waitUntil([&] { return messageBarText().startsWith("PDF 내보내기 실패: "); }));
    // The load failed before any file was chosen, so the selector was never asked and nothing was
    // written.
    EXPECT_FALSE(asked);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The timetable never arrives: the export asks to wait instead of printing a week without it.
class ClassLogLoadingTimetableTest : public ClassLogPageTest {
protected:
    ClassLogLoadingTimetableTest()
        : ClassLogPageTest(
              {timetableProvider.overrideWithValue(state::AsyncValue<QList<TimetableEntry>>::loading())}) {}
};

TEST_F(ClassLogLoadingTimetableTest, TheExportWaitsForTheTimetable) {
    bool asked = false;
    cloud.messenger().setMethodHandler(
        plugins::channels::fileSelector,
        [&](const QString&, const QVariant&, const engine::MethodReply& reply) {
            asked = true;
            reply.success(QVariant());
        });
    signIn();
    seedClass();
    openPage();
    click("pdf 내보내기");
    EXPECT_TRUE(showsMessage("시간표를 불러오는 중이에요. 잠시 후 다시 눌러 주세요."));
    EXPECT_FALSE(asked);
}

}  // namespace
}  // namespace quillory
