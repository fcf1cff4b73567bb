/*
 * Drives the attendance entry dialog and the batch-notes dialog inside the running app against the
 * fake cloud. The fixture signs in a teacher, seeds three pupils for one school year and writes
 * runs through the attendance repository before the app starts; tests then open dialogs as the
 * pages do, click and type by accessible names, and read the month document straight from the
 * cloud to see what a commit stored. Helpers wait on the event loop because loads, date picks,
 * saves and snapshots land on later turns, and the cloud's fault hooks fail or delay commits and
 * snapshots to reach failed saves, saves in flight and month changes.
 */
#include "app/data/providers/shared_data_providers.h"
#include "app/features/attendance/providers/attendance_month_providers.h"
#include "app/features/attendance/widgets/attendance_input_dialog.h"
#include "app/features/attendance/widgets/attendance_notes_batch_dialog.h"
#include "app/features/attendance/widgets/mark_run_row.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/async_body.h"
#include "app/shared/widgets/right_sidebar/right_sidebar.h"
#include "platform/ui/chip.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/keyboard.h"

#include <QAccessible>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <chrono>

namespace quillory {
namespace {

using namespace std::chrono_literals;
using test::await;
using test::waitUntil;

// Monday 16 March 2026.
const QDate kToday(2026, 3, 16);
// Pupil n has index n - 1 here and the id s<n>.
const QStringList kNames{"김하늘", "이바다", "박별"};

QDate march(int day) {
    return QDate(2026, 3, day);
}

// A date field's text: "2026-03-18 (수)".
QString dayText(const QDate& day) {
    // dayOfWeek runs from 1 for Monday to 7, hence the - 1: the 18th is a Wednesday, 3, and takes
    // index 2.
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" (") +
           QStringList{"월", "화", "수", "목", "금", "토", "일"}.at(day.dayOfWeek() - 1) + QLatin1Char(')');
}

class AttendanceDialogsTest : public test::AppTest {
protected:
    void SetUp() override {
        test::AppTest::SetUp();
        // Every path below hangs off this user's uid.
        uid = cloud.signInNewUser(QStringLiteral("kim@school.kr")).uid;
        skipLegacyMigration(uid);
        for (int number = 1; number <= kNames.size(); ++number) {
            // Pupils s1 to s3 are seeded under the year path with their numbers, all in class 2 of
            // grade 3.
            cloud.seed(QStringLiteral("%1/students/s%2").arg(yearPath()).arg(number),
                       {{"name", kNames[number - 1]}, {"grade", 3}, {"classNumber", 2}, {"number", number}});
        }
    }

    QString yearPath() const { return QStringLiteral("users/%1/years/2026").arg(uid); }
    QString monthPath(const QString& month) const {
        return yearPath() + QStringLiteral("/attendance/") + month;
    }

    // Builds the Student that the page would pass to the dialog, with the id and number matching
    // the seeded document.
    static Student pupil(int number) {
        Student student;
        student.id = QStringLiteral("s%1").arg(number);
        student.name = kNames[number - 1];
        student.number = number;
        student.classNumber = 2;
        return student;
    }
    void write(int number, int first, int last, std::optional<AttendanceMark> mark, const QString& note = {},
               std::optional<AttendanceDocs> docs = std::nullopt, int month = 3) {
        // Writes first to last inclusive of the given month through the repository itself and
        // waits for it, so a write made before startApp is already stored; a nullopt mark is
        // passed on as is.
        await(container.read(attendanceRepositoryProvider)
                  ->setRangeForStudent(QStringLiteral("s%1").arg(number), QDate(2026, month, first),
                                       QDate(2026, month, last), mark, note, docs));
    }
    AttendanceMonth stored(const QString& month = QStringLiteral("2026-03")) {
        // Reads the month document from the cloud, not from the app's providers, so it shows only
        // what a commit stored.
        return AttendanceMonth::fromFirestore(await(cloud.db().doc(monthPath(month)).get()));
    }

    // Opens the entry dialog as the page does, and waits until it shows what is stored.
    AttendanceInputDialog* openEntry(int number, const QDate& day) {
        AttendanceInputDialog::show(app.get(), day, pupil(number));
        return waitForEntry(number);
    }
    AttendanceInputDialog* waitForEntry(int number) {
        // The entry dialog's title carries the pupil's number and name; nullptr comes back when no
        // such dialog opens or it never finishes loading.
        const QString title = QStringLiteral("%1. %2 출결 입력").arg(number).arg(kNames[number - 1]);
        if (!dialogOpens(title))
            return nullptr;
        auto* dialog = qobject_cast<AttendanceInputDialog*>(topDialog());
        // Loading is asynchronous, so the dialog is handed back only once isLoaded reports the
        // stored content.
        return waitUntil([&] { return dialog->isLoaded(); }) ? dialog : nullptr;
    }
    AttendanceNotesBatchDialog* openBatch() {
        AttendanceNotesBatchDialog::show(app.get());
        return dialogOpens(QStringLiteral("비고 일괄 등록"))
                   ? qobject_cast<AttendanceNotesBatchDialog*>(topDialog())
                   : nullptr;
    }
    bool dialogCloses() {
        return waitUntil([&] { return topDialog() == nullptr; });
    }
    // Picks a day in the date picker that the named field opens, and waits until the field shows it (the
    // choice reaches the entry dialog on a later turn of the event loop).
    void pickDay(const QString& field, const QDate& day) {
        click(field);
        ASSERT_TRUE(dialogOpens(QStringLiteral("날짜 선택")));
        // Closing the picker with the day sends the choice back to the field.
        topDialog()->finish(day);
        ASSERT_TRUE(waitUntil([&] {
            // Both checks are needed: the picker must be gone so the entry dialog is on top again,
            // and the field must show the picked day.
            return qobject_cast<AttendanceInputDialog*>(topDialog()) && button(field)->text() == dayText(day);
        }));
    }
    // The kind chip of the shown group with that word (the group chips come first).
    ui::Chip* kindChip(const QString& word) {
        QList<ui::Chip*> chips;
        for (ui::Chip* chip : topDialog()->findChildren<ui::Chip*>()) {
            if (chip->isVisible() && chip->accessibleName() == word)
                chips.append(chip);
        }
        // Several visible chips can share a word; the last one is the kind chip because the group
        // chips come first.
        return chips.isEmpty() ? nullptr : chips.last();
    }
    // A click on the scrim beside the dialog, halfway to the window's left edge (the edge itself resizes
    // the window).
    void tapBeside() {
        ui::Dialog* dialog = topDialog();
        QWidget* layer = dialog->parentWidget();
        // The dialog must stand more than 40 pixels from the left so the click point, half that
        // distance, lands at least 20 pixels from the edge.
        ASSERT_GT(dialog->geometry().left(), 40);
        QTest::mouseClick(layer, Qt::LeftButton, {},
                          QPoint(dialog->geometry().left() / 2, layer->height() / 2));
        test::drainEvents();
    }
    // The message of the question shown now (not its title).
    QString questionText() {
        for (QLabel* label : topDialog()->findChildren<QLabel*>()) {
            // The question's message is the first wrapping label whose text is not the dialog's
            // title.
            if (label->wordWrap() && label->text() != topDialog()->title())
                return label->text();
        }
        return {};
    }
    MarkRunRow* runRow(const QString& fieldName) {
        for (MarkRunRow* row : topDialog()->findChildren<MarkRunRow*>()) {
            // A run row is found by its field's accessible name, which names the pupil and the
            // run's days.
            if (row->isVisible() && row->field()->edit()->accessibleName() == fieldName)
                return row;
        }
        return nullptr;
    }
    QPlainTextEdit* note() { return shown<QPlainTextEdit>(QStringLiteral("비고")); }
    void typeNote(const QString& text) {
        QPlainTextEdit* target = note();
        ASSERT_NE(target, nullptr);
        target->setFocus();
        // Selecting everything first makes the insert replace any text already there.
        target->selectAll();
        target->insertPlainText(text);
    }
    static void compose(QWidget* target, const QString& preedit) {
        // A preedit string with no commit text leaves that text uncommitted, as while a syllable
        // is still being composed.
        QInputMethodEvent composing(preedit, {});
        QCoreApplication::sendEvent(target, &composing);
    }

    // Time stands at 9:00 on kToday, so the app's today is Monday the 16th.
    test::FakeClock clock{QDateTime(kToday, QTime(9, 0))};
    QString uid;
};

TEST_F(AttendanceDialogsTest, AnEmptyDaySavedAtOnceIsASickAbsence) {
    startApp();
    AttendanceInputDialog* dialog = openEntry(1, march(18));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(button(QStringLiteral("삭제")), nullptr);  // nothing to clear
    // An empty day opens with the sick kind chosen, and the start field shows the opened day.
    EXPECT_TRUE(kindChip(QStringLiteral("질병"))->isChecked());
    EXPECT_EQ(button(QStringLiteral("시작일"))->text(), QStringLiteral("2026-03-18 (수)"));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());

    const AttendanceMonth month = stored();
    // Only the 18th is written, with no note or papers; the 17th stays empty.
    EXPECT_EQ(month.markOf("s1", 18), AttendanceMark::sickAbsent);
    EXPECT_EQ(month.personalNoteOf("s1", 18), std::nullopt);
    EXPECT_EQ(month.docsOf("s1", 18), AttendanceDocs{});
    EXPECT_EQ(month.markOf("s1", 17), std::nullopt);
}

TEST_F(AttendanceDialogsTest, ARunOpensWholeAndIsRewrittenWithAnotherKind) {
    write(1, 17, 19, AttendanceMark::sickLate, QStringLiteral("감기"));
    startApp();
    AttendanceInputDialog* dialog = openEntry(1, march(18));
    ASSERT_NE(dialog, nullptr);
    // Opened on the middle day, the dialog shows the whole run from the 17th to the 19th with its
    // mark and note.
    EXPECT_EQ(dialog->selectedMark(), AttendanceMark::sickLate);
    EXPECT_EQ(dialog->startDate(), march(17));
    EXPECT_EQ(dialog->endDate(), march(19));
    EXPECT_TRUE(button(QStringLiteral("지각"))->isChecked());
    EXPECT_EQ(note()->toPlainText(), QStringLiteral("감기"));
    EXPECT_NE(button(QStringLiteral("삭제")), nullptr);

    // Only the kind changes: a sick lateness becomes an unauthorized lateness, and the note stays
    // on every day.
    kindChip(QStringLiteral("미인정"))->click();
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    const AttendanceMonth month = stored();
    for (int day = 17; day <= 19; ++day) {
        EXPECT_EQ(month.markOf("s1", day), AttendanceMark::unauthorizedLate) << day;
        EXPECT_EQ(month.personalNoteOf("s1", day), QStringLiteral("감기")) << day;
    }
}

TEST_F(AttendanceDialogsTest, NarrowingARunErasesItsEdgesAndOnlyTheChosenPapersAreKept) {
    write(1, 16, 20, AttendanceMark::acknowledgedAbsent, QStringLiteral("체험학습"));
    startApp();
    ASSERT_NE(openEntry(1, march(18)), nullptr);
    // The run from the 16th to the 20th is narrowed to the 17th–19th and one paper box is ticked.
    pickDay(QStringLiteral("시작일"), march(17));
    pickDay(QStringLiteral("종료일"), march(19));
    auto* apply = shown<QCheckBox>(QStringLiteral("신청서 제출"));
    ASSERT_NE(apply, nullptr);
    apply->click();
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());

    const AttendanceMonth month = stored();
    // The dropped edge days lose their mark and note, and the kept days carry only the ticked
    // paper.
    EXPECT_EQ(month.markOf("s1", 16), std::nullopt);
    EXPECT_EQ(month.personalNoteOf("s1", 16), std::nullopt);
    EXPECT_EQ(month.markOf("s1", 20), std::nullopt);
    for (int day = 17; day <= 19; ++day) {
        EXPECT_EQ(month.markOf("s1", day), AttendanceMark::acknowledgedAbsent);
        EXPECT_EQ(month.docsOf("s1", day), (AttendanceDocs{.applyDoc = true}));
    }
}

TEST_F(AttendanceDialogsTest, PickingAStartAfterTheEndMovesTheEnd) {
    startApp();
    AttendanceInputDialog* dialog = openEntry(1, march(18));
    ASSERT_NE(dialog, nullptr);
    // A start of the 23rd passes the end, which follows it; an end of the 20th then comes before
    // the start, which follows it back.
    pickDay(QStringLiteral("시작일"), march(23));
    EXPECT_EQ(dialog->endDate(), march(23));
    pickDay(QStringLiteral("종료일"), march(20));
    EXPECT_EQ(dialog->startDate(), march(20));
    EXPECT_NE(button(QStringLiteral("삭제")), nullptr);  // the range left the opened day
}

TEST_F(AttendanceDialogsTest, ClearingAsksOnceForOneDayAndWithAHintForSeveral) {
    write(1, 17, 19, AttendanceMark::sickAbsent);
    write(2, 17, 19, AttendanceMark::otherLate);
    startApp();

    // Narrowed to the opened day: only that day goes.
    ASSERT_NE(openEntry(1, march(18)), nullptr);
    // Narrowed to the 18th alone, clearing asks about one day and leaves the 17th and the 19th.
    pickDay(QStringLiteral("시작일"), march(18));
    pickDay(QStringLiteral("종료일"), march(18));
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("출결 기록 지우기")));
    EXPECT_EQ(questionText(), QStringLiteral("김하늘 학생의 3/18 출결 기록을 지울까요?"));
    click(QStringLiteral("지우기"));
    ASSERT_TRUE(dialogCloses());
    AttendanceMonth month = stored();
    EXPECT_EQ(month.markOf("s1", 18), std::nullopt);
    EXPECT_EQ(month.markOf("s1", 17), AttendanceMark::sickAbsent);
    EXPECT_EQ(month.markOf("s1", 19), AttendanceMark::sickAbsent);

    // The whole run: the question says how to clear one day, and "취소" keeps everything.
    ASSERT_NE(openEntry(2, march(18)), nullptr);
    // The second pupil's run is left whole, so the question names the span and how to clear a
    // single day.
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("출결 기록 지우기")));
    EXPECT_EQ(questionText(),
              QStringLiteral("이바다 학생의 3/17 ~ 3/19 출결 기록을 모두 지울까요?\n"
                             "하루만 지우려면 시작일·종료일을 그 날짜로 바꾼 뒤 삭제하세요."));
    click(QStringLiteral("취소"));
    // Cancelling returns to the entry dialog with nothing erased.
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<AttendanceInputDialog*>(topDialog()) != nullptr; }));
    EXPECT_EQ(stored().markOf("s2", 17), AttendanceMark::otherLate);
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("출결 기록 지우기")));
    click(QStringLiteral("지우기"));
    ASSERT_TRUE(dialogCloses());
    month = stored();
    EXPECT_TRUE(month.marks.value("s2").isEmpty());
}

TEST_F(AttendanceDialogsTest, AFailedSaveSaysSoKeepsTheDialogAndChangesNothing) {
    write(1, 16, 20, AttendanceMark::sickLate, QStringLiteral("감기"));
    startApp();
    ASSERT_NE(openEntry(1, march(18)), nullptr);
    pickDay(QStringLiteral("시작일"), march(17));  // a save that also erases the 16th
    kindChip(QStringLiteral("기타"))->click();
    // The next commit fails.
    cloud.faults().failCommit(1);
    click(QStringLiteral("저장"));
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    EXPECT_NE(qobject_cast<AttendanceInputDialog*>(topDialog()), nullptr);
    EXPECT_TRUE(button(QStringLiteral("저장"))->isEnabled());  // ready for another try
    // The failed save touched nothing, not even the 16th it would have erased, so the erase and
    // the rewrite go in one commit.
    const AttendanceMonth month = stored();
    for (int day = 16; day <= 20; ++day)
        EXPECT_EQ(month.markOf("s1", day), AttendanceMark::sickLate) << day;

    // A second press retries without reopening and now erases the 16th and writes the other kind.
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    EXPECT_EQ(stored().markOf("s1", 16), std::nullopt);
    EXPECT_EQ(stored().markOf("s1", 17), AttendanceMark::otherLate);
}

TEST_F(AttendanceDialogsTest, ASavingDialogStaysOpenAndATypedNoteIsNotLostToAStrayClick) {
    startApp();
    ASSERT_NE(openEntry(1, march(18)), nullptr);
    typeNote(QStringLiteral("병원 진료"));
    // With a typed note, a click beside the dialog leaves it open.
    tapBeside();
    ASSERT_NE(qobject_cast<AttendanceInputDialog*>(topDialog()), nullptr);

    // Holding the next commit for 600 ms keeps the save in flight long enough to check the dialog
    // meanwhile.
    cloud.faults().delayCommit(1, 600ms);
    click(QStringLiteral("저장"));
    // While saving, close and cancel are disabled and a click beside does nothing; the dialog
    // closes on its own once the commit lands.
    ASSERT_TRUE(waitUntil([&] { return !button(QStringLiteral("닫기"))->isEnabled(); }));
    EXPECT_FALSE(button(QStringLiteral("취소"))->isEnabled());
    tapBeside();
    EXPECT_NE(qobject_cast<AttendanceInputDialog*>(topDialog()), nullptr);
    ASSERT_TRUE(dialogCloses());
    EXPECT_EQ(stored().personalNoteOf("s1", 18), QStringLiteral("병원 진료"));
}

TEST_F(AttendanceDialogsTest, AnUntouchedDialogClosesOnAClickBeside) {
    startApp();
    ASSERT_NE(openEntry(1, march(18)), nullptr);
    tapBeside();
    EXPECT_TRUE(dialogCloses());
}

// Escape, pressed where the keyboard is, closes an entry dialog that holds nothing typed, on an empty day
// and on a stored run alike; a typed note keeps it open.
TEST_F(AttendanceDialogsTest, EscapeClosesAnEntryWithNothingTypedAndKeepsATypedNote) {
    write(1, 16, 18, AttendanceMark::sickAbsent, QStringLiteral("독감"));
    startApp();
    // The 19th is empty and the 17th lies inside the stored run; Escape closes both when nothing
    // was typed.
    for (const QDate& day : {march(19), march(17)}) {
        SCOPED_TRACE(day.day());
        ASSERT_NE(openEntry(1, day), nullptr);
        test::pressKey(Qt::Key_Escape);
        EXPECT_TRUE(dialogCloses());
    }
    ASSERT_NE(openEntry(1, march(19)), nullptr);
    typeNote(QStringLiteral("병원"));
    test::pressKey(Qt::Key_Escape);
    EXPECT_NE(qobject_cast<AttendanceInputDialog*>(topDialog()), nullptr);
}

TEST_F(AttendanceDialogsTest, ASyllableStillBeingComposedIsSaved) {
    startApp();
    ASSERT_NE(openEntry(1, march(18)), nullptr);
    typeNote(QStringLiteral("감기 "));
    // The second preedit replaces the first, and saving keeps the uncommitted syllable as part of
    // the note.
    compose(note(), QStringLiteral("ㅂ"));
    compose(note(), QStringLiteral("병"));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    EXPECT_EQ(stored().personalNoteOf("s1", 18), QStringLiteral("감기 병"));
}

TEST_F(AttendanceDialogsTest, TheDemoAccountChangesNothing) {
    cloud.signOut();
    uid = cloud.signInDemo().uid;
    // The demo data is seeded, and later read back, without the year segment used for the
    // signed-in teacher.
    cloud.seed(QStringLiteral("users/%1/students/s1").arg(uid), {{"name", "김하늘"}, {"number", 1}});
    cloud.seed(QStringLiteral("users/%1/attendance/2026-03").arg(uid),
               {{"marks", QVariantMap{{"s1", QVariantMap{{"18", "sickLate"}}}}}});
    startApp();
    AttendanceInputDialog* dialog = openEntry(1, march(18));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->selectedMark(), AttendanceMark::sickLate);

    click(QStringLiteral("저장"));
    // Saving in demo mode shows a notice instead of writing, and confirming it returns to the
    // entry dialog.
    ASSERT_TRUE(dialogOpens(QStringLiteral("체험 모드")));
    click(QStringLiteral("확인"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == dialog; }));

    click(QStringLiteral("삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("출결 기록 지우기")));
    click(QStringLiteral("지우기"));
    // Clearing is stopped the same way.
    ASSERT_TRUE(dialogOpens(QStringLiteral("체험 모드")));
    click(QStringLiteral("확인"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == dialog; }));

    const AttendanceMonth month = AttendanceMonth::fromFirestore(
        await(cloud.db().doc(QStringLiteral("users/%1/attendance/2026-03").arg(uid)).get()));
    EXPECT_EQ(month.markOf("s1", 18), AttendanceMark::sickLate);
}

// The page shows February; the sidebar still opens today, in March, and waits for March's document.
TEST_F(AttendanceDialogsTest, TheSidebarsSearchOpensTodayWhateverMonthThePageShows) {
    write(1, 16, 16, AttendanceMark::sickLate, QStringLiteral("늦잠"));
    // The page shows February, and March's snapshots are held for 400 ms so the dialog opens
    // before today's month is read.
    container.read(selectedAttendanceMonthProvider.notifier).setState(AttendanceMonthSelection(2026, 2));
    cloud.faults().delaySnapshots(monthPath(QStringLiteral("2026-03")), 400ms);
    startApp();
    ASSERT_TRUE(waitUntil([&] { return field(QStringLiteral("학생 검색")) != nullptr; }));
    type(QStringLiteral("학생 검색"), QStringLiteral("하늘"));
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("1번 김하늘")) != nullptr; }));
    click(QStringLiteral("1번 김하늘"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("1. 김하늘 출결 입력")));
    auto* dialog = qobject_cast<AttendanceInputDialog*>(topDialog());
    EXPECT_FALSE(button(QStringLiteral("저장"))->isEnabled());  // not before today's content is known
    ASSERT_TRUE(waitUntil([&] { return dialog->isLoaded(); }));
    EXPECT_EQ(dialog->selectedMark(), AttendanceMark::sickLate);
    EXPECT_EQ(note()->toPlainText(), QStringLiteral("늦잠"));
    EXPECT_EQ(button(QStringLiteral("시작일"))->text(), QStringLiteral("2026-03-16 (월)"));

    // The sick kind with the absence button makes a sick absence on the 16th.
    kindChip(QStringLiteral("질병"))->click();
    button(QStringLiteral("결석"))->click();
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    EXPECT_EQ(stored().markOf("s1", 16), AttendanceMark::sickAbsent);
    EXPECT_EQ(field(QStringLiteral("학생 검색"))->text(), QStringLiteral("하늘"));  // the search stays
}

TEST_F(AttendanceDialogsTest, TheBatchDialogWritesChangedRunsToEveryDayAndKeepsMarks) {
    // Days 3 to 5 share the sick mark and paper, with a note only on the 4th, and the 6th has
    // another mark, so the dialog counts three runs: the 3rd to 5th, the 6th and the first pupil's
    // 13th.
    write(2, 3, 5, AttendanceMark::sickAbsent, {}, AttendanceDocs{.sickDoc = true});
    write(2, 4, 4, AttendanceMark::sickAbsent, QStringLiteral("병원"), AttendanceDocs{.sickDoc = true});
    write(2, 6, 6, AttendanceMark::unauthorizedLate);
    write(1, 13, 13, AttendanceMark::otherLate, QStringLiteral("버스"));
    container.read(selectedAttendanceMonthProvider.notifier).setState(AttendanceMonthSelection(2026, 3));
    startApp();
    AttendanceNotesBatchDialog* dialog = openBatch();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(showsText(QStringLiteral("2026년 3월 · 총 3건")));

    // Pupils by number: 김하늘 (1) first, though the month holds 이바다's runs first.
    MarkRunRow* bus = runRow(QStringLiteral("1번 김하늘 3/13(금) 비고"));
    MarkRunRow* flu = runRow(QStringLiteral("2번 이바다 3/3(화) ~ 3/5(목) 비고"));
    ASSERT_NE(bus, nullptr);
    ASSERT_NE(flu, nullptr);
    EXPECT_EQ(flu->field()->text(), QStringLiteral("병원"));  // the run's first note
    EXPECT_LT(bus->mapTo(dialog, QPoint()).y(), flu->mapTo(dialog, QPoint()).y());

    // With nothing edited, saving only reports that no note changed and the dialog stays.
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("변경된 비고가 없습니다")));
    EXPECT_EQ(topDialog(), dialog);

    // Editing one run's field writes the new note on each of its three days.
    flu->field()->setText(QStringLiteral("독감"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("1개 비고 저장 완료")));
    ASSERT_TRUE(dialogCloses());
    const AttendanceMonth month = stored();
    // Marks and papers stay; the 6th gains no note and the first pupil's note is untouched.
    for (int day = 3; day <= 5; ++day) {
        EXPECT_EQ(month.personalNoteOf("s2", day), QStringLiteral("독감")) << day;
        EXPECT_EQ(month.markOf("s2", day), AttendanceMark::sickAbsent) << day;
        EXPECT_EQ(month.docsOf("s2", day), (AttendanceDocs{.sickDoc = true})) << day;
    }
    EXPECT_EQ(month.personalNoteOf("s2", 6), std::nullopt);
    EXPECT_EQ(month.personalNoteOf("s1", 13), QStringLiteral("버스"));
}

TEST_F(AttendanceDialogsTest, TheBatchDialogsPupilTapEmptiesThatPupilsFieldsOnly) {
    write(1, 3, 3, AttendanceMark::sickAbsent, QStringLiteral("감기"));
    write(1, 9, 9, AttendanceMark::sickLate, QStringLiteral("늦잠"));
    write(2, 3, 3, AttendanceMark::sickAbsent, QStringLiteral("병원"));
    container.read(selectedAttendanceMonthProvider.notifier).setState(AttendanceMonthSelection(2026, 3));
    startApp();
    ASSERT_NE(openBatch(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("김하늘 비고 초기화")) != nullptr; }));
    // The reset empties both of the first pupil's rows and not the second pupil's.
    click(QStringLiteral("김하늘 비고 초기화"));
    EXPECT_EQ(runRow(QStringLiteral("1번 김하늘 3/3(화) 비고"))->field()->text(), QString());
    EXPECT_EQ(runRow(QStringLiteral("1번 김하늘 3/9(월) 비고"))->field()->text(), QString());
    EXPECT_EQ(runRow(QStringLiteral("2번 이바다 3/3(화) 비고"))->field()->text(), QStringLiteral("병원"));

    // Cancelling writes nothing, so the stored note remains.
    click(QStringLiteral("취소"));
    ASSERT_TRUE(dialogCloses());
    EXPECT_EQ(stored().personalNoteOf("s1", 3), QStringLiteral("감기"));
}

TEST_F(AttendanceDialogsTest, TheBatchDialogsPupilButtonIsDescribedInPlainWords) {
    write(1, 3, 3, AttendanceMark::sickAbsent, QStringLiteral("감기"));
    container.read(selectedAttendanceMonthProvider.notifier).setState(AttendanceMonthSelection(2026, 3));
    startApp();
    ASSERT_NE(openBatch(), nullptr);
    QAbstractButton* reset = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (reset = button(QStringLiteral("김하늘 비고 초기화"))) != nullptr; }));
    // The button's accessible description repeats its name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(reset)->text(QAccessible::Description),
              QStringLiteral("김하늘 비고 초기화"));
}

TEST_F(AttendanceDialogsTest, TypedAndComposingTextSurviveALiveUpdate) {
    write(1, 3, 3, AttendanceMark::sickAbsent);
    container.read(selectedAttendanceMonthProvider.notifier).setState(AttendanceMonthSelection(2026, 3));
    startApp();
    ASSERT_NE(openBatch(), nullptr);
    MarkRunRow* row = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (row = runRow(QStringLiteral("1번 김하늘 3/3(화) 비고"))) != nullptr; }));
    row->field()->edit()->setFocus();
    // Committed text and then an uncommitted syllable sit in the field.
    row->field()->edit()->insert(QStringLiteral("감기 "));
    compose(row->field()->edit(), QStringLiteral("병"));

    // A write for another pupil reaches the dialog as a live update and raises the count to two.
    write(2, 10, 10, AttendanceMark::otherLate);  // another pupil's mark arrives live
    ASSERT_TRUE(showsText(QStringLiteral("2026년 3월 · 총 2건")));
    // The same row widget survives the update and is still composing, so neither part of the text
    // is lost.
    EXPECT_EQ(runRow(QStringLiteral("1번 김하늘 3/3(화) 비고")), row);
    EXPECT_TRUE(row->field()->isComposing());
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("1개 비고 저장 완료")));
    // The uncommitted syllable is saved with the rest.
    EXPECT_EQ(stored().personalNoteOf("s1", 3), QStringLiteral("감기 병"));
}

TEST_F(AttendanceDialogsTest, AFailedBatchSaveWritesNoRunAndKeepsTheTexts) {
    write(1, 3, 4, AttendanceMark::sickAbsent, QStringLiteral("감기"));
    write(2, 3, 3, AttendanceMark::sickAbsent, QStringLiteral("병원"));
    container.read(selectedAttendanceMonthProvider.notifier).setState(AttendanceMonthSelection(2026, 3));
    startApp();
    ASSERT_NE(openBatch(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return runRow(QStringLiteral("2번 이바다 3/3(화) 비고")) != nullptr; }));
    // One run gets a new note and the other's note is emptied: two changes for one save.
    runRow(QStringLiteral("1번 김하늘 3/3(화) ~ 3/4(수) 비고"))->field()->setText(QStringLiteral("독감"));
    runRow(QStringLiteral("2번 이바다 3/3(화) 비고"))->field()->setText(QString());

    cloud.faults().failCommit(1);
    click(QStringLiteral("저장"));
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    EXPECT_NE(topDialog(), nullptr);
    EXPECT_EQ(runRow(QStringLiteral("1번 김하늘 3/3(화) ~ 3/4(수) 비고"))->field()->text(),
              QStringLiteral("독감"));
    // Neither change was written, and the typed text stays in its field.
    AttendanceMonth month = stored();
    EXPECT_EQ(month.personalNoteOf("s1", 3), QStringLiteral("감기"));
    EXPECT_EQ(month.personalNoteOf("s1", 4), QStringLiteral("감기"));
    EXPECT_EQ(month.personalNoteOf("s2", 3), QStringLiteral("병원"));

    click(QStringLiteral("저장"));
    // The retry saves both; an emptied note removes the note and keeps the mark.
    EXPECT_TRUE(showsMessage(QStringLiteral("2개 비고 저장 완료")));
    month = stored();
    EXPECT_EQ(month.personalNoteOf("s1", 4), QStringLiteral("독감"));
    EXPECT_EQ(month.personalNoteOf("s2", 3), std::nullopt);
    EXPECT_EQ(month.markOf("s2", 3), AttendanceMark::sickAbsent);
}

TEST_F(AttendanceDialogsTest, ASavingBatchDialogCannotBeClosed) {
    write(1, 3, 3, AttendanceMark::sickAbsent);
    container.read(selectedAttendanceMonthProvider.notifier).setState(AttendanceMonthSelection(2026, 3));
    startApp();
    ASSERT_NE(openBatch(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return runRow(QStringLiteral("1번 김하늘 3/3(화) 비고")) != nullptr; }));
    runRow(QStringLiteral("1번 김하늘 3/3(화) 비고"))->field()->setText(QStringLiteral("감기"));
    tapBeside();  // a typed text is not given up by a stray click
    ASSERT_NE(topDialog(), nullptr);

    // Holding the commit keeps the save in flight.
    cloud.faults().delayCommit(1, 600ms);
    click(QStringLiteral("저장"));
    // While saving, close and cancel are disabled and a click beside is ignored; the dialog closes
    // after the success message.
    ASSERT_TRUE(waitUntil([&] { return !button(QStringLiteral("닫기"))->isEnabled(); }));
    EXPECT_FALSE(button(QStringLiteral("취소"))->isEnabled());
    tapBeside();
    EXPECT_NE(topDialog(), nullptr);
    EXPECT_TRUE(showsMessage(QStringLiteral("1개 비고 저장 완료")));
    EXPECT_TRUE(dialogCloses());
}

// Right after the page moves to April the month provider still holds March until April's document
// arrives (delayed here): March's runs must neither be shown nor written onto April's days.
TEST_F(AttendanceDialogsTest, AMonthChangeNeverShowsOrSavesTheOldMonthsRuns) {
    write(1, 3, 4, AttendanceMark::sickAbsent, QStringLiteral("감기"));
    // The second pupil has one run in April, the month switched to below.
    write(2, 20, 20, AttendanceMark::otherLate, {}, std::nullopt, 4);
    container.read(selectedAttendanceMonthProvider.notifier).setState(AttendanceMonthSelection(2026, 3));
    startApp();
    ASSERT_NE(openBatch(), nullptr);
    ASSERT_TRUE(showsText(QStringLiteral("2026년 3월 · 총 1건")));
    runRow(QStringLiteral("1번 김하늘 3/3(화) ~ 3/4(수) 비고"))->field()->setText(QStringLiteral("독감"));

    // April's snapshots are held for 800 ms so the moment before April is read can be checked.
    cloud.faults().delaySnapshots(monthPath(QStringLiteral("2026-04")), 800ms);
    container.read(selectedAttendanceMonthProvider.notifier).setState(AttendanceMonthSelection(2026, 4));
    // Not read yet is not "no marks".
    ASSERT_TRUE(showsText(QStringLiteral("2026년 4월")));
    // Until April arrives the body shows loading, saving is off and March's row is gone.
    EXPECT_TRUE(topDialog()->findChild<AsyncBody*>()->showsLoading());
    EXPECT_FALSE(button(QStringLiteral("저장"))->isEnabled());
    EXPECT_EQ(runRow(QStringLiteral("1번 김하늘 3/3(화) ~ 3/4(수) 비고")), nullptr);

    // Once April is read its one run appears, and saving writes only April's note.
    ASSERT_TRUE(showsText(QStringLiteral("2026년 4월 · 총 1건")));
    runRow(QStringLiteral("2번 이바다 4/20(월) 비고"))->field()->setText(QStringLiteral("버스"));
    click(QStringLiteral("저장"));
    EXPECT_TRUE(showsMessage(QStringLiteral("1개 비고 저장 완료")));
    const AttendanceMonth april = stored(QStringLiteral("2026-04"));
    EXPECT_EQ(april.personalNoteOf("s2", 20), QStringLiteral("버스"));
    // April gains no note for the first pupil, and March keeps its own.
    EXPECT_FALSE(april.notes.contains("s1"));
    EXPECT_EQ(stored().personalNoteOf("s1", 3), QStringLiteral("감기"));
}

// The batch-notes dialog; the entry dialog's pictures come from the program itself
// (scripts/screenshot-attendance-dialogs).
TEST_F(AttendanceDialogsTest, Screenshots) {
    if (!screenshotsWanted())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR is not set";
    write(1, 16, 18, AttendanceMark::sickAbsent, QStringLiteral("독감으로 병원 진료"),
          AttendanceDocs{.sickDoc = true});
    write(1, 3, 3, AttendanceMark::unauthorizedLate);
    write(2, 9, 13, AttendanceMark::acknowledgedAbsent, QStringLiteral("가족 여행 체험학습"),
          AttendanceDocs{.applyDoc = true});
    write(3, 5, 5, AttendanceMark::sickEarlyLeave, QStringLiteral("복통"));
    write(3, 6, 6, AttendanceMark::otherResult);
    container.read(selectedAttendanceMonthProvider.notifier).setState(AttendanceMonthSelection(2026, 3));
    startApp();
    ASSERT_NE(openBatch(), nullptr);
    // Five runs: the first pupil's 16th–18th and 3rd, the second's 9th–13th, and the third's 5th
    // and 6th, which differ in mark.
    ASSERT_TRUE(showsText(QStringLiteral("2026년 3월 · 총 5건")));
    takeScreenshots(QStringLiteral("attendance-notes-batch-dialog"), [&] { return app.get(); });
}

}  // namespace
}  // namespace quillory
