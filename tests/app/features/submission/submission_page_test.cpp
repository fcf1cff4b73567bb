/*
 * Drives the submission page end to end on the app fixture against a fake cloud, with a signed-in
 * teacher and three seeded pupils. The tests add, select, edit and delete items through the
 * dialogs, tick pupils on the check grid, and cover failed writes, remote deletions, the narrow
 * layout and the demo account. Tiles, grids and dialogs appear on later turns of the event loop,
 * so the helpers poll the widget tree with waitUntil. The repository and the selection provider
 * are read from the container the page uses, so stored state and shown state can be compared
 * directly.
 */
#include "app/data/providers/shared_data_providers.h"
#include "app/features/submission/providers/submission_providers.h"
#include "app/features/submission/view/submission_desktop.h"
#include "app/features/submission/view/submission_mobile.h"
#include "app/features/submission/view/submission_screen.h"
#include "app/features/submission/widgets/create_item_dialog.h"
#include "app/features/submission/widgets/student_check_grid.h"
#include "app/features/submission/widgets/submission_item_list.h"
#include "app/shared/widgets/async_body.h"
#include "platform/state/first_value.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/icons.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/input_method.h"
#include "tests/support/keyboard.h"

#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <chrono>

namespace quillory {
namespace {

using namespace std::chrono_literals;
using test::await;
using test::waitUntil;

// Seeded in order, so pupil number n gets the n-th name and id sn. Grid tiles are labelled with
// the number, a dot and the name.
const QStringList kNames{"김하늘", "이바다", "박별"};
// The empty-list message of the wide layout is two lines. The narrow layout shows only the first
// line, as the one-line test checks.
const QString kListHint = QStringLiteral("제출 항목이 없습니다.\n\"항목 추가\" 버튼으로 등록해주세요.");

class SubmissionPageTest : public test::AppTest {
protected:
    // Signs in a fresh user and skips the legacy migration for that uid before seeding. Each pupil
    // is then seeded with grade, class, number and name under the year path.
    void SetUp() override {
        test::AppTest::SetUp();
        uid = cloud.signInNewUser(QStringLiteral("kim@school.kr")).uid;
        skipLegacyMigration(uid);
        for (int number = 1; number <= kNames.size(); ++number) {
            cloud.seed(QStringLiteral("%1/students/s%2").arg(yearPath()).arg(number),
                       {{"name", kNames[number - 1]}, {"grade", 3}, {"classNumber", 2}, {"number", number}});
        }
    }

    // Every seeded pupil goes under this per-user year path.
    QString yearPath() const { return QStringLiteral("users/%1/years/2026").arg(uid); }
    std::shared_ptr<SubmissionRepository> repository() {
        return container.read(submissionRepositoryProvider);
    }
    // Writes through the repository directly, as another device would, and blocks until the new
    // item's id comes back.
    QString addItem(const QString& title, std::optional<QString> description = std::nullopt,
                    std::optional<QDateTime> due = std::nullopt) {
        return await(repository()->addItem(title, std::move(description), std::move(due)));
    }
    // The first value of the repository's item stream, that is, what is stored now rather than
    // what the page shows.
    QList<SubmissionItem> stored() { return await(state::firstValue(repository()->watchItems())); }
    // Linear search by id. The result is nullopt once the item has been deleted.
    std::optional<SubmissionItem> storedItem(const QString& id) {
        for (const SubmissionItem& item : stored()) {
            if (item.id == id)
                return item;
        }
        return std::nullopt;
    }

    // In these tests 1280 wide gives the desktop layout and 600 the mobile one. The helper waits
    // until the screen has picked a layout. An ASSERT in a void helper ends only the helper, so
    // callers check desktop() or mobile() themselves.
    void openPage(QSize size = {1280, 800}) {
        startApp(QStringLiteral("/submission"), size);
        ASSERT_TRUE(waitUntil([&] { return screen() && screen()->shownLayout(); }));
    }
    SubmissionScreen* screen() { return app->findChild<SubmissionScreen*>(); }
    DesktopSubmission* desktop() { return app->findChild<DesktopSubmission*>(); }
    MobileSubmission* mobile() { return app->findChild<MobileSubmission*>(); }
    std::optional<QString> selected() { return container.read(selectedSubmissionIdProvider); }

    // Works in either layout by reading the item list's async body from whichever layout exists,
    // and polls because the stream arrives later.
    bool listShows(const QString& line) {
        return waitUntil([&] {
            AsyncBody* body = desktop() ? desktop()->itemBody() : mobile()->itemBody();
            return body->message() == line;
        });
    }
    // Desktop only: reads the message of the detail pane's placeholder.
    bool detailShows(const QString& line) {
        return waitUntil([&] { return desktop()->detailBody()->message() == line; });
    }
    // Returns the grid only while it is visible, so gridShows keeps waiting until a selected item
    // brings the grid up.
    StudentCheckGrid* grid() {
        StudentCheckGrid* shownGrid = desktop() ? desktop()->checkGrid() : mobile()->checkGrid();
        return shownGrid->isVisible() ? shownGrid : nullptr;
    }
    bool gridShows(const QString& count) {
        return waitUntil([&] { return grid() && grid()->countText() == count; });
    }
    // Records a failure with the label if the tile never shows, and then returns null.
    StudentCheckTile* pupilTile(const QString& name) {
        EXPECT_TRUE(waitUntil([&] { return shown<StudentCheckTile>(name) != nullptr; }))
            << name.toStdString();
        return shown<StudentCheckTile>(name);
    }
    // Does not wait, and returns null when no tile has this title. The deletion checks rely on
    // that.
    SubmissionItemTile* itemTile(const QString& title) { return shown<SubmissionItemTile>(title); }
    bool itemTileShown(const QString& title) {
        return waitUntil([&] { return itemTile(title) != nullptr; });
    }
    // The tile once it shows (a tile made for a new list shows on a later turn of the event loop).
    SubmissionItemTile* tile(const QString& title) {
        EXPECT_TRUE(itemTileShown(title)) << title.toStdString();
        return itemTile(title);
    }
    // Null when there is no dialog or when the top dialog is some other kind.
    CreateItemDialog* itemDialog() { return qobject_cast<CreateItemDialog*>(topDialog()); }
    bool dialogCloses() {
        return waitUntil([&] { return topDialog() == nullptr; });
    }
    void typeTitle(const QString& text) { type(QStringLiteral("제목"), text); }
    // Focuses the multi-line description field, found by its label, and replaces its whole text.
    void typeDescription(const QString& text) {
        auto* edit = shown<QPlainTextEdit>(QStringLiteral("설명 (선택)"));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        edit->insertPlainText(text);
    }
    // Clicks the dialog's parent layer halfway between the layer's left edge and the dialog's left
    // edge, at half height, which is outside the dialog. With the dialog's left at 400 the click
    // lands at x 200. Events are then drained so any close has already happened.
    void tapBeside() {
        ui::Dialog* dialog = topDialog();
        QWidget* layer = dialog->parentWidget();
        QTest::mouseClick(layer, Qt::LeftButton, {},
                          QPoint(dialog->geometry().left() / 2, layer->height() / 2));
        test::drainEvents();
    }

    // The page's "now". Due-date labels and the picker's earliest day both follow from it.
    test::FakeClock clock{QDateTime(QDate(2026, 4, 20), QTime(10, 30))};
    QString uid;
};

TEST_F(SubmissionPageTest, ItemsAreAddedSelectedEditedAndDeletedInTheWideLayout) {
    openPage();
    ASSERT_NE(desktop(), nullptr);
    ASSERT_TRUE(listShows(kListHint));
    EXPECT_TRUE(detailShows(QStringLiteral("왼쪽에서 항목을 선택해주세요")));

    click(QStringLiteral("항목 추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("제출 항목 추가")));
    // A new item has no due date, so the button that removes the due date is absent.
    EXPECT_EQ(button(QStringLiteral("마감일 제거")), nullptr);
    // A title of spaces only counts as empty, so saving shows the title error and keeps the dialog
    // open.
    typeTitle(QStringLiteral("   "));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(
        waitUntil([&] { return itemDialog()->titleError() == QStringLiteral("제목을 입력해주세요"); }));
    // The surrounding spaces are trimmed, so the tile is found by the bare title.
    typeTitle(QStringLiteral("  과학 보고서 "));
    typeDescription(QStringLiteral("   "));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    ASSERT_TRUE(itemTileShown(QStringLiteral("과학 보고서")));
    const QList<SubmissionItem> items = stored();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().description, std::nullopt);  // blank is none
    // Saving a new item selects it, so the grid comes up at zero of three.
    EXPECT_EQ(selected(), items.first().id);
    EXPECT_TRUE(gridShows(QStringLiteral("0 / 3")));

    // Added behind the page's back. The list picks it up from the stream.
    const QString other = addItem(QStringLiteral("가정통신문 회신"), QStringLiteral("서명 받아 오기"),
                                  QDateTime(QDate(2026, 4, 24), QTime(0, 0)));
    ASSERT_TRUE(itemTileShown(QStringLiteral("가정통신문 회신")));
    tile(QStringLiteral("가정통신문 회신"))->click();
    ASSERT_TRUE(waitUntil([&] { return selected() == other; }));
    EXPECT_TRUE(showsText(QStringLiteral("서명 받아 오기")));
    // The tile shows the due date in month/day form with the weekday.
    EXPECT_TRUE(showsText(QStringLiteral("마감 4/24 (금)")));

    // Editing keeps the selection.
    tile(QStringLiteral("과학 보고서"))->editButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("제출 항목 수정")));
    typeTitle(QStringLiteral("과학 탐구 보고서"));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    EXPECT_TRUE(itemTileShown(QStringLiteral("과학 탐구 보고서")));
    EXPECT_EQ(selected(), other);

    // Deleting another item keeps the selection; deleting the selected one clears it.
    tile(QStringLiteral("과학 탐구 보고서"))->deleteButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("항목 삭제")));
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(waitUntil([&] { return itemTile(QStringLiteral("과학 탐구 보고서")) == nullptr; }));
    EXPECT_EQ(selected(), other);
    tile(QStringLiteral("가정통신문 회신"))->deleteButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("항목 삭제")));
    click(QStringLiteral("삭제"));
    // Deleting the selected item clears the selection and brings back the detail placeholder.
    EXPECT_TRUE(detailShows(QStringLiteral("왼쪽에서 항목을 선택해주세요")));
    EXPECT_EQ(selected(), std::nullopt);
    EXPECT_TRUE(stored().isEmpty());
}

// The page from the keyboard alone, keys sent where the focus is: Tab reaches every control; an item is
// added in its dialog, a pupil ticked with Space, and the edit dialog opened and closed with Escape.
TEST_F(SubmissionPageTest, TheWholePageWorksFromTheKeyboard) {
    addItem(QStringLiteral("독서록"));
    openPage();
    ASSERT_TRUE(itemTileShown(QStringLiteral("독서록")));
    // Focus is first put on the add button. tabRound then gathers the names of the controls met in
    // one full Tab cycle.
    ASSERT_TRUE(test::tabTo(QStringLiteral("항목 추가")));
    const QStringList reached = test::tabRound();
    for (const QString& control : QStringList{"항목 추가", "독서록", "수정", "삭제"})
        EXPECT_TRUE(reached.contains(control)) << control.toStdString();

    ASSERT_TRUE(test::tabTo(QStringLiteral("항목 추가")));
    test::pressKey(Qt::Key_Space);
    ASSERT_TRUE(dialogOpens(QStringLiteral("제출 항목 추가")));
    // Opening the dialog puts the focus in the title field.
    EXPECT_EQ(test::spokenName(QApplication::focusWidget()), QStringLiteral("제목"));
    test::typeText(QStringLiteral("과학 보고서"));
    ASSERT_TRUE(test::tabTo(QStringLiteral("저장")));
    test::pressKey(Qt::Key_Space);
    ASSERT_TRUE(dialogCloses());
    ASSERT_TRUE(gridShows(QStringLiteral("0 / 3")));

    // Pupil tiles are named by number and name, so Tab can stop on the second pupil.
    ASSERT_TRUE(test::tabTo(QStringLiteral("2. 이바다")));
    test::pressKey(Qt::Key_Space);
    EXPECT_TRUE(gridShows(QStringLiteral("1 / 3")));
    EXPECT_TRUE(waitUntil([&] {
        // The new item is selected after saving, as the grid check above showed, so dereferencing
        // the selection is expected to hold.
        const auto item = storedItem(*selected());
        return item && item->submittedStudentIds.contains(QStringLiteral("s2"));
    }));

    ASSERT_TRUE(test::tabTo(QStringLiteral("수정")));
    test::pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return itemDialog() != nullptr; }));
    // Nothing was typed in the edit dialog, so Escape closes it.
    test::pressKey(Qt::Key_Escape);
    EXPECT_TRUE(dialogCloses());
}

TEST_F(SubmissionPageTest, PupilTapsSwitchHandingInAndADoubleTapSendsTwoDifferentChanges) {
    const QString id = addItem(QStringLiteral("과학 보고서"));
    // A pupil who left the class is neither shown nor counted.
    await(repository()->toggleStudent(id, QStringLiteral("left"), true));
    // Selecting before the page opens makes the grid show this item straight away.
    container.read(selectedSubmissionIdProvider.notifier).setState(id);
    openPage();
    ASSERT_TRUE(gridShows(QStringLiteral("0 / 3")));

    pupilTile(QStringLiteral("1. 김하늘"))->click();
    EXPECT_TRUE(pupilTile(QStringLiteral("1. 김하늘"))->isSubmitted());  // at once, before the stream
    ASSERT_TRUE(gridShows(QStringLiteral("1 / 3")));
    EXPECT_TRUE(storedItem(id)->submittedStudentIds.contains("s1"));

    // The second tap acts on what the first asked for: in, then out again.
    StudentCheckTile* second = pupilTile(QStringLiteral("2. 이바다"));
    second->click();
    // Both clicks land before the first write settles. The tile flips in and then out locally, and
    // two opposite toggles reach storage.
    second->click();
    EXPECT_FALSE(second->isSubmitted());
    // Waits for the second change to land, then drains events so the stream's latest value is
    // shown. The tile must not be flipped back by an older value.
    ASSERT_TRUE(waitUntil([&] { return !storedItem(id)->submittedStudentIds.contains("s2"); }));
    test::drainEvents();
    EXPECT_TRUE(gridShows(QStringLiteral("1 / 3")));
    EXPECT_FALSE(pupilTile(QStringLiteral("2. 이바다"))->isSubmitted());

    pupilTile(QStringLiteral("1. 김하늘"))->click();
    ASSERT_TRUE(gridShows(QStringLiteral("0 / 3")));
    // Only the departed pupil's id is left, and it was never shown or counted.
    EXPECT_EQ(storedItem(id)->submittedStudentIds, QSet<QString>{"left"});
}

TEST_F(SubmissionPageTest, FailedWritesAreReportedAndTheTileIsRestored) {
    const QString id = addItem(QStringLiteral("과학 보고서"));
    container.read(selectedSubmissionIdProvider.notifier).setState(id);
    openPage();
    ASSERT_TRUE(gridShows(QStringLiteral("0 / 3")));

    // Only the next commit fails. The tap ticks the tile at once, then the failure message comes
    // and the tile is put back to not submitted.
    cloud.faults().failCommit(1);
    pupilTile(QStringLiteral("1. 김하늘"))->click();
    ASSERT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    EXPECT_FALSE(pupilTile(QStringLiteral("1. 김하늘"))->isSubmitted());
    EXPECT_TRUE(storedItem(id)->submittedStudentIds.isEmpty());

    cloud.faults().failCommit(1);
    // A failed delete keeps both the selection and the stored item.
    tile(QStringLiteral("과학 보고서"))->deleteButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("항목 삭제")));
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("삭제 실패: ")); }));
    EXPECT_EQ(selected(), id);
    EXPECT_TRUE(storedItem(id).has_value());

    tile(QStringLiteral("과학 보고서"))->editButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("제출 항목 수정")));
    typeTitle(QStringLiteral("과학 탐구 보고서"));
    // A failed save keeps the edit dialog open with the typed title and an enabled save button, so
    // the save can be tried again.
    cloud.faults().failCommit(1);
    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    ASSERT_NE(itemDialog(), nullptr);
    EXPECT_EQ(field(QStringLiteral("제목"))->text(), QStringLiteral("과학 탐구 보고서"));
    EXPECT_TRUE(button(QStringLiteral("저장"))->isEnabled());
}

TEST_F(SubmissionPageTest, AnItemDeletedElsewhereWhileEditedCannotBeSaved) {
    const QString id = addItem(QStringLiteral("과학 보고서"));
    container.read(selectedSubmissionIdProvider.notifier).setState(id);
    openPage();
    ASSERT_TRUE(itemTileShown(QStringLiteral("과학 보고서")));
    tile(QStringLiteral("과학 보고서"))->editButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("제출 항목 수정")));
    // Deleted while the edit dialog is open. The detail shows the not-found message, yet the
    // selection keeps the id.
    await(repository()->deleteItem(id));
    EXPECT_TRUE(detailShows(QStringLiteral("항목을 찾을 수 없습니다")));
    EXPECT_EQ(selected(), id);
    click(QStringLiteral("저장"));
    // Saving reports that the item is already deleted and keeps the dialog open. The item is not
    // created again.
    EXPECT_TRUE(showsMessage(QStringLiteral("저장 실패: 이미 삭제된 항목입니다. 목록을 확인해 주세요.")));
    EXPECT_NE(itemDialog(), nullptr);
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(SubmissionPageTest, ATypedTitleIsNotLostToATapBesideTheDialog) {
    openPage();
    click(QStringLiteral("항목 추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("제출 항목 추가")));
    // Nothing has been typed, so a tap beside the dialog closes it.
    tapBeside();
    ASSERT_TRUE(dialogCloses());  // nothing typed

    click(QStringLiteral("항목 추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("제출 항목 추가")));
    typeTitle(QStringLiteral("체험학습 보고서"));
    // With a typed title, the same tap leaves the dialog open. Only cancelling closes it, and
    // nothing is stored.
    tapBeside();
    ASSERT_NE(itemDialog(), nullptr);
    click(QStringLiteral("취소"));
    ASSERT_TRUE(dialogCloses());
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(SubmissionPageTest, ADueDateIsPickedInItsRangeAndRemoved) {
    // The due date lies before the fake clock's day.
    const QString id =
        addItem(QStringLiteral("독서록"), std::nullopt, QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    openPage();
    ASSERT_TRUE(itemTileShown(QStringLiteral("독서록")));
    tile(QStringLiteral("독서록"))->editButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("제출 항목 수정")));
    EXPECT_TRUE(showsText(QStringLiteral("마감일: 2026-03-02")));
    click(QStringLiteral("변경"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("날짜 선택")));
    auto* picker = qobject_cast<ui::DatePickerDialog*>(topDialog());
    // A due date in the past moves the earliest day back to it.
    EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2026, 3, 2));
    // The latest selectable day matches the to-do picker's range for the same today.
    EXPECT_EQ(picker->calendar()->maximumDate(), QDate(2028, 1, 1));
    // finish acts as if the date were chosen and closes the picker. The edit dialog's label then
    // follows it.
    picker->finish(QDate(2026, 5, 1));
    ASSERT_TRUE(showsText(QStringLiteral("마감일: 2026-05-01")));
    click(QStringLiteral("마감일 제거"));
    ASSERT_TRUE(showsText(QStringLiteral("마감일 없음")));
    click(QStringLiteral("마감일 선택"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("날짜 선택")));
    picker = qobject_cast<ui::DatePickerDialog*>(topDialog());
    // With no due date set, the earliest day is the day before the fake clock's day.
    EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2026, 4, 19));
    // dismiss closes the picker without a choice, so the due date stays removed and saving stores
    // none.
    picker->dismiss();
    ASSERT_TRUE(waitUntil([&] { return itemDialog() != nullptr; }));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    EXPECT_EQ(storedItem(id)->dueDate, std::nullopt);
}

TEST_F(SubmissionPageTest, ComposingTitleSurvivesANewItemAndIsSaved) {
    openPage();
    click(QStringLiteral("항목 추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("제출 항목 추가")));
    QLineEdit* title = field(QStringLiteral("제목"));
    title->setFocus();
    // Each pair is one input-method event. After the third event the first syllable is committed,
    // and the fourth leaves the second syllable still being composed. shownText counts both.
    test::sendInputMethod(title, {{"", "ㅅ"}, {"", "수"}, {"수", "ㅎ"}, {"", "학"}});
    // A remote add rebuilds the list while the dialog is open, and the composition must survive
    // that.
    const QString other = addItem(QStringLiteral("다른 기기에서 추가"));
    ASSERT_TRUE(waitUntil([&] { return desktop()->itemList()->tileOf(other) != nullptr; }));
    auto* dialog = itemDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<ui::TextField*>()->shownText(), QStringLiteral("수학"));
    // Saving while the second syllable is still being composed stores both syllables as the title.
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    EXPECT_TRUE(itemTileShown(QStringLiteral("수학")));
}

TEST_F(SubmissionPageTest, TheNarrowLayoutAddsOpensAndGoesBackWithoutDelete) {
    const QString id =
        addItem(QStringLiteral("독서록"), std::nullopt, QDateTime(QDate(2026, 4, 24), QTime(0, 0)));
    container.read(selectedSubmissionIdProvider.notifier).setState(id);
    openPage({600, 800});
    ASSERT_NE(mobile(), nullptr);
    ASSERT_TRUE(itemTileShown(QStringLiteral("독서록")));
    EXPECT_FALSE(mobile()->showsDetail());  // the list first, even with a selection
    EXPECT_TRUE(showsText(QStringLiteral("마감 4/24 (금)")));
    // The narrow list offers no delete button.
    EXPECT_EQ(button(QStringLiteral("삭제")), nullptr);

    click(QStringLiteral("항목 추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("제출 항목 추가")));
    typeTitle(QStringLiteral("과학 보고서"));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    // Saving a new item in the narrow layout selects it and switches to the detail view.
    ASSERT_TRUE(waitUntil([&] { return mobile()->showsDetail(); }));
    EXPECT_NE(selected(), id);
    ASSERT_TRUE(gridShows(QStringLiteral("0 / 3")));
    pupilTile(QStringLiteral("3. 박별"))->click();
    ASSERT_TRUE(gridShows(QStringLiteral("1 / 3")));

    click(QStringLiteral("수정"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("제출 항목 수정")));
    click(QStringLiteral("취소"));
    ASSERT_TRUE(dialogCloses());
    click(QStringLiteral("뒤로"));
    ASSERT_TRUE(waitUntil([&] { return !mobile()->showsDetail(); }));
    tile(QStringLiteral("독서록"))->click();
    ASSERT_TRUE(waitUntil([&] { return mobile()->showsDetail() && selected() == id; }));

    // The item goes away elsewhere: back to the list.
    await(repository()->deleteItem(id));
    EXPECT_TRUE(waitUntil([&] { return !mobile()->showsDetail(); }));
}

TEST_F(SubmissionPageTest, AnEmptyListInTheNarrowLayoutSaysSoInOneLine) {
    openPage({600, 800});
    EXPECT_TRUE(listShows(QStringLiteral("제출 항목이 없습니다.")));
}

TEST_F(SubmissionPageTest, TheDemoAccountChangesNothingOnAnyPath) {
    // Demo data sits directly under the user path, without the year segment used for a normal
    // account.
    cloud.signOut();
    uid = cloud.signInDemo().uid;
    const QString base = QStringLiteral("users/%1").arg(uid);
    cloud.seed(base + "/students/s1", {{"name", "김하늘"}, {"number", 1}});
    cloud.seed(base + "/submissions/d1", {{"title", "체험 항목"},
                                          {"createdAt", QDateTime(QDate(2026, 4, 1), QTime(9, 0))},
                                          {"submittedStudentIds", QVariantList{}}});
    container.read(selectedSubmissionIdProvider.notifier).setState(QStringLiteral("d1"));
    openPage();
    ASSERT_TRUE(gridShows(QStringLiteral("0 / 1")));

    pupilTile(QStringLiteral("1. 김하늘"))->click();
    // Ticking is refused with the demo message, and the tile is not left ticked.
    EXPECT_TRUE(showsMessage(QStringLiteral(
        "체험 모드에서는 저장·수정이 제한돼요. 가입하면 내 반 데이터로 자유롭게 사용할 수 있어요.")));
    EXPECT_FALSE(pupilTile(QStringLiteral("1. 김하늘"))->isSubmitted());

    tile(QStringLiteral("체험 항목"))->deleteButton()->click();
    ASSERT_TRUE(dialogOpens(QStringLiteral("항목 삭제")));
    click(QStringLiteral("삭제"));
    // In demo mode, delete only closes the dialog. The item is still there at the end.
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));

    click(QStringLiteral("항목 추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("제출 항목 추가")));
    typeTitle(QStringLiteral("새 항목"));
    click(QStringLiteral("저장"));
    // Saving opens the demo notice over the item dialog, and confirming the notice returns to the
    // item dialog.
    ASSERT_TRUE(dialogOpens(QStringLiteral("체험 모드")));
    click(QStringLiteral("확인"));
    ASSERT_TRUE(waitUntil([&] { return itemDialog() != nullptr; }));
    click(QStringLiteral("취소"));
    ASSERT_TRUE(dialogCloses());

    // Nothing was written on any path: there is still one item and no pupil is ticked.
    const QList<SubmissionItem> items = stored();
    ASSERT_EQ(items.size(), 1);
    EXPECT_TRUE(items.first().submittedStudentIds.isEmpty());
}

}  // namespace
}  // namespace quillory
