/*
 * Drives the anecdotal record editor dialog through the page fixture, with record r1 for pupil s1
 * seeded before each test. openNew and openStored show the dialog for a new or a stored record and
 * wait for it by its title. The tests then click, type and press Escape as a user would, and check
 * the stored records, the message bar and which dialog is on top. Cloud faults that delay or fail
 * a commit check the busy and failure states, and the demo account test checks that its guard
 * stops every write.
 */
#include "tests/app/features/anecdotal_record/anecdotal_record_fixture.h"

#include "platform/ui/chip.h"
#include "platform/ui/date_picker_dialog.h"

#include <QCalendarWidget>

#include <chrono>

namespace quillory {
namespace {

using namespace std::chrono_literals;
using Kind = AnecdotalRecordKind;
using test::waitUntil;

class AnecdotalRecordEditorTest : public test::AnecdotalRecordTest {
protected:
    void SetUp() override {
        test::AnecdotalRecordTest::SetUp();
        seedRecord("r1", "s1", QDate(2026, 4, 17), Kind::observation, "수학 시간에 집중함");
    }
    // The preset becomes presetStudentId; the new-record title is what the wait looks for.
    AnecdotalRecordEditDialog* openNew(std::optional<QString> preset = std::nullopt) {
        AnecdotalRecordEditDialog::show(app.get(), {.presetStudentId = std::move(preset)});
        return waitForEditor(QStringLiteral("누가기록 작성"));
    }
    AnecdotalRecordEditDialog* openStored() {
        AnecdotalRecordEditDialog::show(app.get(), {.initial = storedRecord("r1")});
        return waitForEditor(QStringLiteral("누가기록 수정"));
    }
    bool questionOpens() { return dialogOpens(QStringLiteral("저장하지 않고 닫을까요?")); }
    // Back in the editor once the question's answer has been taken.
    bool backInEditor() {
        // The editor must exist and no longer be asking, since the question closes before control
        // returns to it.
        return waitUntil([&] { return editor() != nullptr && !editor()->isAskingToDiscard(); });
    }
};

// A missing pupil is reported before the content. Content of only spaces and newlines is rejected,
// the editor stays open, and only the seeded record is stored. Valid content is saved trimmed at
// both ends with createdAt set, and the test expects the new record first.
TEST_F(AnecdotalRecordEditorTest, SavingChecksThePupilBeforeTheContentAndStoresItTrimmed) {
    openPage();
    ASSERT_NE(openNew(), nullptr);
    EXPECT_EQ(selectedPupil(), QString());
    click(QStringLiteral("추가"));
    EXPECT_TRUE(showsMessage(QStringLiteral("학생을 선택해주세요")));
    choosePupil(QStringLiteral("1. 김하늘"));
    typeContent(QStringLiteral(" \n  \n"));
    click(QStringLiteral("추가"));
    EXPECT_TRUE(showsMessage(QStringLiteral("기록 내용을 입력해주세요")));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(stored().size(), 1);

    typeContent(QStringLiteral("\n 친구를 도와 줌  "));
    click(QStringLiteral("추가"));
    ASSERT_TRUE(dialogCloses());
    const QList<AnecdotalRecord> records = stored();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.first().content, QStringLiteral("친구를 도와 줌"));
    EXPECT_TRUE(records.first().createdAt.has_value());
}

// A preset id that is not on the roster selects no one in the selector, but the save still stores
// that id.
TEST_F(AnecdotalRecordEditorTest, APresetPupilNotOnTheRosterShowsNoneAndIsKept) {
    openPage();
    ASSERT_NE(openNew(QStringLiteral("left")), nullptr);
    EXPECT_EQ(selectedPupil(), QString());
    typeContent(QStringLiteral("전학 가기 전 상담"));
    click(QStringLiteral("추가"));
    ASSERT_TRUE(dialogCloses());
    EXPECT_EQ(stored().first().studentId, QStringLiteral("left"));
}

// Choosing a pupil, a kind chip and a day is not treated as a change, so Escape closes at once.
// Typed text makes Escape ask first. Continuing keeps the text, and Escape on the question also
// continues. Closing from the question discards the draft, so one record remains.
TEST_F(AnecdotalRecordEditorTest, EscapeClosesAtOnceWithNothingToLoseAndAsksOtherwise) {
    openPage();
    // Only a pupil, a kind and a day chosen: nothing typed, nothing to lose.
    ASSERT_NE(openNew(), nullptr);
    choosePupil(QStringLiteral("2. 이바다"));
    shown<ui::Chip>(QStringLiteral("상담"))->click();
    pickDay(QDate(2026, 4, 1));
    pressEscape();
    ASSERT_TRUE(dialogCloses());

    ASSERT_NE(openNew(), nullptr);
    typeContent(QStringLiteral("발표"));
    pressEscape();
    ASSERT_TRUE(questionOpens());
    click(QStringLiteral("계속 작성"));
    ASSERT_TRUE(backInEditor());
    EXPECT_EQ(contentEdit()->toPlainText(), QStringLiteral("발표"));
    pressEscape();
    ASSERT_TRUE(questionOpens());
    pressEscape();  // Escape on the question answers it with "계속 작성"
    ASSERT_TRUE(backInEditor());
    pressEscape();
    ASSERT_TRUE(questionOpens());
    click(QStringLiteral("닫기"));
    ASSERT_TRUE(dialogCloses());
    EXPECT_EQ(stored().size(), 1);

    // Close and "취소" never ask.
    ASSERT_NE(openNew(), nullptr);
    typeContent(QStringLiteral("메모"));
    click(QStringLiteral("취소"));
    ASSERT_TRUE(dialogCloses());
}

// Picking the stored record's own day again is no change, so Escape closes; another day makes it
// ask, and the save then stores 16 April.
TEST_F(AnecdotalRecordEditorTest, AStoredRecordsOwnDayIsNoChangeAndAnotherDayIs) {
    openPage();
    ASSERT_NE(openStored(), nullptr);
    pickDay(QDate(2026, 4, 17));
    pressEscape();
    ASSERT_TRUE(dialogCloses());

    ASSERT_NE(openStored(), nullptr);
    pickDay(QDate(2026, 4, 16));
    pressEscape();
    ASSERT_TRUE(questionOpens());
    click(QStringLiteral("계속 작성"));
    ASSERT_TRUE(backInEditor());
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    EXPECT_EQ(storedRecord("r1")->date, QDate(2026, 4, 16));
}

// For a record dated 17 April 2026 the picker runs from 1 January 2024 to 1 January 2027 and opens
// on the record's day.
TEST_F(AnecdotalRecordEditorTest, ThePickerOffersTwoYearsBackToNextNewYear) {
    openPage();
    ASSERT_NE(openStored(), nullptr);
    click(QStringLiteral("날짜"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("날짜 선택")));
    auto* picker = qobject_cast<ui::DatePickerDialog*>(topDialog());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2024, 1, 1));
    EXPECT_EQ(picker->calendar()->maximumDate(), QDate(2027, 1, 1));
    EXPECT_EQ(picker->calendar()->selectedDate(), QDate(2026, 4, 17));
    picker->dismiss();
    ASSERT_TRUE(waitUntil([&] { return editor() != nullptr; }));
    EXPECT_EQ(editor()->draft().date.date(), QDate(2026, 4, 17));  // cancelling keeps the day
}

// After a failed commit the message bar shows the failure, the editor is usable again, the typed
// text stays and the stored record is unchanged. A failed delete, after its confirmation, likewise
// keeps the editor open and the record stored.
TEST_F(AnecdotalRecordEditorTest, AFailedSaveOrDeleteSaysSoAndKeepsTheEditorAsEntered) {
    openPage();
    ASSERT_NE(openStored(), nullptr);
    typeContent(QStringLiteral("고친 내용"));
    cloud.faults().failCommit(1);
    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    ASSERT_NE(editor(), nullptr);
    EXPECT_FALSE(editor()->isBusy());
    EXPECT_EQ(contentEdit()->toPlainText(), QStringLiteral("고친 내용"));
    EXPECT_EQ(storedRecord("r1")->content, QStringLiteral("수학 시간에 집중함"));

    cloud.faults().failCommit(1);
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("누가기록 삭제")));
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("삭제 실패: ")); }));
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(button(QStringLiteral("저장"))->isEnabled());
    EXPECT_TRUE(storedRecord("r1").has_value());
}

// "저장" during a delete would write the record back under its id.
TEST_F(AnecdotalRecordEditorTest, ADeleteHoldsTheEditorLikeASave) {
    openPage();
    ASSERT_NE(openStored(), nullptr);
    // The 600 ms delay keeps the delete in flight long enough to see the editor busy with its
    // buttons disabled and Escape ignored, and the dialog closes once the delete lands.
    cloud.faults().delayCommit(1, 600ms);
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("누가기록 삭제")));
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(waitUntil([&] { return editor() && editor()->isBusy(); }));
    EXPECT_FALSE(button(QStringLiteral("저장"))->isEnabled());
    EXPECT_FALSE(button(QStringLiteral("닫기"))->isEnabled());
    EXPECT_FALSE(button(QStringLiteral("취소"))->isEnabled());
    pressEscape();
    EXPECT_NE(editor(), nullptr);
    ASSERT_TRUE(dialogCloses());
    EXPECT_FALSE(storedRecord("r1").has_value());
}

// While the save is in flight, Delete is disabled and Escape neither closes the editor nor opens
// the question; the dialog closes only after the save lands.
TEST_F(AnecdotalRecordEditorTest, ASavingEditorIgnoresEscapeAndItsButtons) {
    openPage();
    ASSERT_NE(openStored(), nullptr);
    typeContent(QStringLiteral("수학 시간에 끝까지 집중함"));
    cloud.faults().delayCommit(1, 600ms);
    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return editor() && editor()->isBusy(); }));
    EXPECT_FALSE(button(QStringLiteral("삭제"))->isEnabled());
    pressEscape();
    EXPECT_NE(editor(), nullptr);
    EXPECT_EQ(topDialog(), editor());  // no question either
    ASSERT_TRUE(dialogCloses());
    EXPECT_EQ(storedRecord("r1")->content, QStringLiteral("수학 시간에 끝까지 집중함"));
}

TEST_F(AnecdotalRecordEditorTest, AComposingSyllableSurvivesARosterChangeAndIsSaved) {
    openPage();
    ASSERT_NE(openNew(QStringLiteral("s2")), nullptr);
    QPlainTextEdit* edit = contentEdit();
    edit->setFocus();
    // The last syllable is still being composed when a fourth pupil is seeded. The roster reload
    // must leave that composition and the chosen pupil alone, and the save must include the
    // uncommitted syllable.
    test::sendInputMethod(edit, {{"", "ㅅ"}, {"", "수"}, {"수", "ㅎ"}, {"", "학"}});
    seedPupil(4, QStringLiteral("최보람"));
    ASSERT_TRUE(waitUntil([&] { return editor()->pupilSelector()->count() == 4; }));
    EXPECT_TRUE(editor()->contentField()->isComposing());
    EXPECT_EQ(selectedPupil(), QStringLiteral("2. 이바다"));
    click(QStringLiteral("추가"));
    ASSERT_TRUE(dialogCloses());
    const QList<AnecdotalRecord> records = stored();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.first().content, QStringLiteral("수학"));
}

// One pixel over 600 in width is enough to place the pupil selector beside the date.
TEST_F(AnecdotalRecordEditorTest, TheSelectorStandsBesideTheDateInAWindowWiderThan600) {
    openPage({601, 800});
    ASSERT_NE(openNew(), nullptr);
    EXPECT_TRUE(editor()->showsPupilBesideDate());
}

// The demo account's student and record are seeded under the user's path. Adding, editing and
// deleting each open the demo dialog instead of writing, and the add is stopped before any pupil
// check even with no pupil chosen. The stored record stays as seeded.
TEST_F(AnecdotalRecordEditorTest, TheDemoAccountChangesNothingOnAnyPath) {
    cloud.signOut();
    uid = cloud.signInDemo().uid;
    const QString base = QStringLiteral("users/%1").arg(uid);
    cloud.seed(base + "/students/s1", {{"name", "김하늘"}, {"number", 1}});
    AnecdotalRecord record;
    record.studentId = "s1";
    record.date = QDate(2026, 4, 17);
    record.content = QStringLiteral("체험용 기록");
    cloud.seed(base + "/anecdotalRecords/d1", record.toFirestore());
    openPage();
    ASSERT_TRUE(lists({"d1"}));

    // The guard comes first, before the pupil check.
    click(QStringLiteral("새 기록"));
    ASSERT_NE(waitForEditor(QStringLiteral("누가기록 작성")), nullptr);
    click(QStringLiteral("추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("체험 모드")));
    click(QStringLiteral("확인"));
    ASSERT_TRUE(waitUntil([&] { return editor() != nullptr; }));
    click(QStringLiteral("취소"));
    ASSERT_TRUE(dialogCloses());

    tapRecord("d1");
    ASSERT_NE(waitForEditor(QStringLiteral("누가기록 수정")), nullptr);
    typeContent(QStringLiteral("바꾼 내용"));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("체험 모드")));
    click(QStringLiteral("확인"));
    ASSERT_TRUE(waitUntil([&] { return editor() != nullptr; }));
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("누가기록 삭제")));
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("체험 모드")));
    click(QStringLiteral("확인"));
    ASSERT_TRUE(waitUntil([&] { return editor() != nullptr; }));
    click(QStringLiteral("취소"));
    ASSERT_TRUE(dialogCloses());

    const QList<AnecdotalRecord> records = stored();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first().content, QStringLiteral("체험용 기록"));
}

}  // namespace
}  // namespace quillory
