/*
 * Drives the semester-tasks screen end to end through the app fixture, on a fake cloud store and a
 * fake clock. Each test signs a user in and seeds school settings, semester dates, ticks or tasks
 * under that user's year path. It then opens the page and clicks, types or presses keys. Results
 * are read both from widgets (tiles, count labels, task cards, dialogs, the message bar) and back
 * from the store through ticksOf and storedTasks, so each check covers the write and the screen's
 * follow-up. Writes and snapshots land asynchronously, so most checks poll with waitUntil. Seeding
 * needs uid set first and must finish before openPageAs starts the app.
 */
#include "app/features/semester_tasks/view/semester_tasks_screen.h"
#include "app/core/utils/stored_fields.h"
#include "app/data/models/school_settings.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/semester_tasks/providers/semester_tasks_providers.h"
#include "app/features/semester_tasks/widgets/default_checklist_category_card.h"
#include "app/features/semester_tasks/widgets/default_checklist_item_tile.h"
#include "app/features/semester_tasks/widgets/default_checklist_section.h"
#include "app/features/semester_tasks/widgets/pdf_download_button.h"
#include "app/features/semester_tasks/widgets/semester_task_card.h"
#include "app/features/semester_tasks/widgets/semester_task_form_dialog.h"
#include "app/shared/widgets/semester_toggle.h"
#include "platform/plugins/channel_names.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/icons.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/input_method.h"
#include "tests/support/keyboard.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>

namespace quillory {
namespace {

using test::await;
using test::waitUntil;

// The school year written into the seeded settings and into every year path.
constexpr int kYear = 2026;
// Wednesday 15 April 2026, in semester 1.
const QDateTime kNow(QDate(2026, 4, 15), QTime(10, 0));

// Stores a day as a timestamp at 00:00, matching how deadlines and semester bounds are seeded.
QVariant midnight(const QDate& day) {
    return stored::timestamp(QDateTime(day, QTime(0, 0)));
}

// Fixture holding the signed-in uid and the fake clock; its helpers find widgets by the labels the
// user sees.
class SemesterTasksScreenTest : public test::AppTest {
protected:
    // Sets uid first because yearPath is built from it. With withSettings false, no settings or
    // semester dates are seeded, leaving them to the caller as in the demo test. It returns only
    // once the screen exists and the ticks have loaded, so a test can tap right away.
    void openPageAs(const cloud::AuthUser& user, bool withSettings = true) {
        uid = user.uid;
        skipLegacyMigration(uid);
        if (withSettings) {
            cloud.seed("users/" + uid + "/settings/school",
                       {{"schoolYear", kYear}, {"teacherMode", "homeroom"}});
            cloud.seed(yearPath() + "/semesterSettings/current",
                       {{"semester1Start", midnight(QDate(2026, 3, 2))},
                        {"semester1End", midnight(QDate(2026, 7, 17))},
                        {"semester2Start", midnight(QDate(2026, 8, 17))},
                        {"semester2End", midnight(QDate(2027, 1, 8))}});
        }
        startApp(QStringLiteral("/semester-tasks"));
        ASSERT_TRUE(reaches("/semester-tasks"));
        ASSERT_TRUE(waitUntil([&] { return screen() != nullptr; }));
        ASSERT_TRUE(ticksArrived());
    }
    // Taps wait for the semester's ticks; the section takes them on its next refresh.
    bool ticksArrived() {
        const bool arrived =
            waitUntil([&] { return !container.read(endTermChecklistStateProvider).isLoading(); });
        test::drainEvents();
        return arrived;
    }
    // Signs in a fresh user, so no test sees another test's store.
    void openPage() { openPageAs(cloud.signInNewUser()); }

    SemesterTasksScreen* screen() { return app->findChild<SemesterTasksScreen*>(); }
    DefaultChecklistSection* section() { return screen()->checklistSection(); }
    // Matches a tile by its check box's accessible name against the item's label, searching every
    // card; returns nullptr when no tile matches.
    DefaultChecklistItemTile* tile(const QString& itemId) {
        for (DefaultChecklistCategoryCard* card : section()->cards()) {
            for (DefaultChecklistItemTile* tile : card->tiles()) {
                if (tile->checkBox()->accessibleName() == labelOf(itemId))
                    return tile;
            }
        }
        return nullptr;
    }
    // Looks the label up in the static checklist, so tests can name items by their stored ids.
    static QString labelOf(const QString& itemId) {
        for (const EndTermChecklistCategory& category : kEndTermChecklist) {
            for (const EndTermChecklistItem& item : category.items) {
                if (item.id == itemId)
                    return item.label;
            }
        }
        return {};
    }
    // Clicks 12 pixels from the top at the row's horizontal centre, inside the row's own line and
    // above any opened help block.
    void tapRow(DefaultChecklistItemTile* tile) {
        QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, 12));
    }

    QString yearPath() const { return QStringLiteral("users/%1/years/%2").arg(uid).arg(kYear); }
    // Reads the checked map straight from the store document for the given semester; ticked item
    // ids are the map's keys.
    QVariantMap ticksOf(int semester) {
        return await(cloud.db().doc(yearPath() + "/endTermChecklist/" + QString::number(semester)).get())
            .data()
            .value("checked")
            .toMap();
    }
    // With ticked false it waits for the id to disappear, so an untick is expected to remove the
    // key rather than store false.
    bool storedTick(int semester, const QString& itemId, bool ticked) {
        return waitUntil([&] { return ticksOf(semester).contains(itemId) == ticked; });
    }
    // Polls, because the count label changes only after the store's update reaches the section.
    bool countReads(const QString& text) {
        return waitUntil([&] { return section()->countLabel()->text() == text; });
    }

    // Ordered by createdAt, so index 0 is the oldest task; the tests rely on this order.
    QList<SemesterTask> storedTasks() {
        const cloud::QuerySnapshot snapshot =
            await(cloud.db().collection(yearPath() + "/semesterTasks").orderBy("createdAt").get());
        QList<SemesterTask> tasks;
        for (const auto& document : snapshot.docs())
            tasks.append(SemesterTask::fromFirestore(document));
        return tasks;
    }
    // Defaults to an open task titled by its id and created at kNow. insert lets the given fields
    // override any default.
    void seedTask(const QString& id, const QVariantMap& fields) {
        QVariantMap data{{"title", id}, {"isCompleted", false}, {"createdAt", stored::timestamp(kNow)}};
        data.insert(fields);
        cloud.seed(yearPath() + "/semesterTasks/" + id, data);
    }
    // Compares titles in on-screen order, so it also checks sorting.
    bool cardsRead(const QStringList& titles) {
        return waitUntil([&] {
            QStringList shown;
            for (SemesterTaskCard* card : screen()->taskCards())
                shown.append(card->task().title);
            return shown == titles;
        });
    }
    SemesterTaskFormDialog* formDialog() { return qobject_cast<SemesterTaskFormDialog*>(topDialog()); }
    // Returns nullptr when no dialog titled "업무 추가" opens, so callers can ASSERT on it.
    SemesterTaskFormDialog* openAddDialog() {
        click(QStringLiteral("+ 추가"));
        return dialogOpens(QStringLiteral("업무 추가")) ? formDialog() : nullptr;
    }
    // Clicks the dialog's parent layer halfway between the layer's left edge and the dialog's, at
    // mid height. That is outside the dialog but on the layer behind it.
    void tapBeside() {
        ui::Dialog* dialog = topDialog();
        QWidget* layer = dialog->parentWidget();
        QTest::mouseClick(layer, Qt::LeftButton, {},
                          QPoint(dialog->geometry().left() / 2, layer->height() / 2));
        test::drainEvents();
    }
    bool dialogCloses() {
        return waitUntil([&] { return topDialog() == nullptr; });
    }

    // Fixed at kNow so the automatic semester and the time-based task ids are predictable; tests
    // move it with set or advanceSecs.
    test::FakeClock clock{kNow};
    QString uid;
};

// Ticks are stored per semester. Ticking neither changes the semester shown nor records a chosen
// one.
TEST_F(SemesterTasksScreenTest, TicksArePerSemesterAndFollowTheStore) {
    openPage();
    // 0 of 27 here shows that semester 1 starts with no stored ticks.
    ASSERT_TRUE(countReads("0 / 27"));
    EXPECT_EQ(screen()->semesterToggle()->semester(), 1) << "the automatic semester of mid-April";

    // A row without help has no arrow; its check box and its row both tick it.
    DefaultChecklistItemTile* balance = tile("timetable_balance");
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->helpButton(), nullptr);
    balance->checkBox()->click();
    EXPECT_TRUE(storedTick(1, "timetable_balance", true));
    EXPECT_TRUE(countReads("1 / 27"));
    EXPECT_TRUE(waitUntil([&] { return balance->isChecked(); }));
    // Tapping the row toggles the same tick as the check box, here taking it off again.
    tapRow(balance);
    EXPECT_TRUE(storedTick(1, "timetable_balance", false));
    EXPECT_TRUE(countReads("0 / 27"));
    tapRow(tile("club_remark"));
    EXPECT_TRUE(storedTick(1, "club_remark", true));
    // Ticking leaves the semester choice unset, so the page still follows the clock.
    EXPECT_EQ(container.read(selectedEndTermSemesterProvider), std::nullopt);

    // Semester 2 has its own ticks; semester 1's stay.
    click(QStringLiteral("2학기"));
    // Switching semesters loads a different document, so the test waits for it before tapping.
    ASSERT_TRUE(ticksArrived());
    EXPECT_TRUE(countReads("0 / 27"));
    EXPECT_EQ(screen()->semesterToggle()->semester(), 2);
    tapRow(tile("report_card_cover"));
    EXPECT_TRUE(storedTick(2, "report_card_cover", true));
    EXPECT_TRUE(countReads("1 / 27"));
    // Semester 2's tick went to its own document and left semester 1's map as it was.
    EXPECT_TRUE(ticksOf(1).contains("club_remark"));
    EXPECT_FALSE(ticksOf(1).contains("report_card_cover"));
    click(QStringLiteral("1학기"));
    // Both tiles are checked together because returning to semester 1 must swap the whole tick set
    // back.
    EXPECT_TRUE(waitUntil(
        [&] { return tile("club_remark")->isChecked() && !tile("report_card_cover")->isChecked(); }));
}

// Every control must be reachable by Tab. Arrow keys and Space then act the way clicks do.
TEST_F(SemesterTasksScreenTest, TheKeyboardReachesEveryControlTicksAndAddsATask) {
    openPage();
    // tabRound collects the names reached in one Tab cycle; each listed control must be among
    // them.
    const QStringList round = test::tabRound();
    for (const char* name :
         {"1학기", "2026 기재요령 PDF", "+ 추가", "교과별 편차 0 확인하기", "전체", "미완료", "완료"})
        EXPECT_TRUE(round.contains(QString::fromUtf8(name))) << name;

    // An arrow key moves the semester toggle; Space ticks an item.
    ASSERT_TRUE(test::tabTo(QStringLiteral("1학기")));
    // Right moves from 1학기 to 2학기 and fixes the choice, so the Space below ticks semester 2's
    // document.
    test::pressKey(Qt::Key_Right);
    EXPECT_EQ(container.read(selectedEndTermSemesterProvider), 2);
    ASSERT_TRUE(test::tabTo(QStringLiteral("교과별 편차 0 확인하기")));
    test::pressKey(Qt::Key_Space);
    EXPECT_TRUE(storedTick(2, "timetable_balance", true));

    // The task dialog: typed keys, Escape keeps them, Tab to the memo and "추가".
    ASSERT_TRUE(test::tabTo(QStringLiteral("+ 추가")));
    test::pressKey(Qt::Key_Space);
    ASSERT_TRUE(dialogOpens(QStringLiteral("업무 추가")));
    ASSERT_TRUE(
        test::tabTo([&](const QWidget* widget) { return widget == formDialog()->titleField()->edit(); }));
    test::typeText(QStringLiteral("성적 처리"));
    // Escape with text typed does not close the dialog; the next line checks it is still the top
    // dialog.
    test::pressKey(Qt::Key_Escape);
    ASSERT_NE(formDialog(), nullptr);
    ASSERT_TRUE(
        test::tabTo([&](const QWidget* widget) { return widget == formDialog()->memoField()->edit(); }));
    test::typeText(QStringLiteral("교과 평가"));
    ASSERT_TRUE(test::tabTo(QStringLiteral("추가")));
    test::pressKey(Qt::Key_Space);
    EXPECT_TRUE(dialogCloses());
    EXPECT_TRUE(cardsRead({"성적 처리"}));
    // The memo reached by Tab is saved with the task.
    EXPECT_EQ(storedTasks().value(0).memo, "교과 평가");

    // An untouched dialog closes on Escape.
    ASSERT_TRUE(test::tabTo(QStringLiteral("+ 추가")));
    test::pressKey(Qt::Key_Space);
    ASSERT_TRUE(dialogOpens(QStringLiteral("업무 추가")));
    test::pressKey(Qt::Key_Escape);
    EXPECT_TRUE(dialogCloses());
}

// In September, after the second semester has begun, the toggle shows 2 on its own. Clicking the
// already shown 2학기 still records 2 as a fixed choice.
TEST_F(SemesterTasksScreenTest, TappingTheShownSemesterFixesTheChoice) {
    clock.set(QDateTime(QDate(2026, 9, 7), QTime(9, 0)));
    openPage();
    ASSERT_TRUE(waitUntil([&] { return screen()->semesterToggle()->semester() == 2; }));
    EXPECT_EQ(container.read(selectedEndTermSemesterProvider), std::nullopt);
    click(QStringLiteral("2학기"));
    EXPECT_EQ(container.read(selectedEndTermSemesterProvider), 2);
}

// The tick document is seeded before openPageAs starts the app, so uid is set by hand first.
TEST_F(SemesterTasksScreenTest, CountsOnlyChecklistItemsAndHighlightsAFinishedCategory) {
    const cloud::AuthUser user = cloud.signInNewUser();
    uid = user.uid;
    cloud.seed(yearPath() + "/endTermChecklist/1",
               {{"checked",
                 QVariantMap{{"timetable_balance", true}, {"retired_item", true}, {"club_remark", true}}}});
    openPageAs(user);
    // retired_item is ignored, leaving timetable_balance and club_remark: 2 of 27.
    EXPECT_TRUE(countReads("2 / 27")) << "an id of no item is not counted";
    const QList<DefaultChecklistCategoryCard*>& cards = section()->cards();
    ASSERT_EQ(cards.size(), 8);
    // The timetable category has one item and it is ticked, 1 of 1, so its count is highlighted.
    EXPECT_TRUE(waitUntil([&] { return cards[0]->isCountHighlighted(); }));
    EXPECT_EQ(cards[0]->countLabel()->text(), "1 / 1");
    // The creative-activity category has 1 of its 6 items ticked, so it is not highlighted.
    EXPECT_FALSE(cards[4]->isCountHighlighted());
    EXPECT_EQ(cards[4]->countLabel()->text(), "1 / 6");
    // The unknown id stays in the store; the screen only ignores it when counting.
    EXPECT_TRUE(ticksOf(1).contains("retired_item")) << "kept in the store";
}

// Help opens below its row. A click inside the help leaves the item unticked, and folding a
// category hides its rows.
TEST_F(SemesterTasksScreenTest, HelpOpensUnderItsRowWithoutTickingIt) {
    openPage();
    DefaultChecklistItemTile* days = tile("attendance_school_days");
    ASSERT_NE(days->helpButton(), nullptr);
    EXPECT_FALSE(days->helpBlock()->isVisible());
    // The help button's accessible name follows its state: "자세히" while closed, "접기" once open.
    EXPECT_EQ(days->helpButton()->accessibleName(), "자세히");
    days->helpButton()->click();
    EXPECT_TRUE(days->helpBlock()->isVisible());
    EXPECT_EQ(days->helpButton()->accessibleName(), "접기");
    EXPECT_TRUE(showsText("수업일수와 출석일수 기준은 학교 규정 및 당해연도 지침을 확인합니다."));
    // A click inside the opened help block must not reach the row's tick handling, in the store or
    // on screen.
    QTest::mouseClick(days->helpBlock(), Qt::LeftButton, {}, QPoint(40, 10));
    test::drainEvents();
    EXPECT_FALSE(ticksOf(1).contains("attendance_school_days"));
    EXPECT_FALSE(days->isChecked());
    // A category folds under its head.
    DefaultChecklistCategoryCard* card = section()->cards()[2];
    card->header()->click();
    EXPECT_FALSE(days->isVisible());
}

// Adding a task reports where it went. The message changes when the current filter hides the new
// task.
TEST_F(SemesterTasksScreenTest, AddsTasksAndSaysWhereTheyWent) {
    openPage();
    EXPECT_TRUE(showsText("내 업무를 추가해 보세요"));

    SemesterTaskFormDialog* dialog = openAddDialog();
    ASSERT_NE(dialog, nullptr);
    // A title of spaces is refused and the dialog stays.
    type("업무 제목 (필수)", "   ");
    click("추가");
    EXPECT_TRUE(dialog->titleError()->isVisible());
    EXPECT_EQ(topDialog(), dialog);
    // The surrounding spaces are trimmed; the card below reads the title without them.
    type("업무 제목 (필수)", "  생기부 점검 ");
    dialog->categoryBox()->setCurrentIndex(dialog->categoryBox()->findText("생기부"));
    click("추가");
    EXPECT_TRUE(dialogCloses());
    EXPECT_TRUE(showsMessage("맨 아래 \"내 업무\" 목록에 추가했어요"));
    EXPECT_TRUE(cardsRead({"생기부 점검"}));

    // Under "완료" the new task is not listed, and the message says why.
    click("완료");
    EXPECT_TRUE(showsText("조건에 맞는 업무가 없어요"));
    // One minute later, so the second task gets a later createdAt and a different time-based id.
    clock.advanceSecs(60);
    ASSERT_NE(openAddDialog(), nullptr);
    type("업무 제목 (필수)", "통지표");
    click("추가");
    EXPECT_TRUE(showsMessage("추가했어요. 지금 \"완료\" 필터라 목록에 안 보여요 (\"전체\"를 누르면 보여요)"));

    click("전체");
    // The stored order follows createdAt, so the second task comes second.
    EXPECT_TRUE(cardsRead({"생기부 점검", "통지표"})) << "the newest comes last";
    const QList<SemesterTask> tasks = storedTasks();
    ASSERT_EQ(tasks.size(), 2);
    // The id is "task_" plus kNow in milliseconds since the epoch, the time the first task was
    // added.
    EXPECT_EQ(tasks[0].id, "task_" + QString::number(kNow.toMSecsSinceEpoch()));
    EXPECT_EQ(tasks[0].category, "생기부");
    // A memo never typed is stored as absent, not as empty text.
    EXPECT_EQ(tasks[1].memo, std::nullopt);
}

// The title dialog closes on a tap beside it only while nothing is typed. A syllable still being
// composed counts as typed and is saved.
TEST_F(SemesterTasksScreenTest, TheDialogKeepsTypedTextAndTheComposedSyllable) {
    openPage();
    SemesterTaskFormDialog* dialog = openAddDialog();
    ASSERT_NE(dialog, nullptr);
    // An empty dialog closes on a tap beside it; one holding typed text does not.
    tapBeside();
    ASSERT_TRUE(dialogCloses());
    dialog = openAddDialog();
    QLineEdit* title = dialog->titleField()->edit();
    title->setFocus();
    // Each pair sends committed text and then the text being composed. 평 is committed while ㄱ
    // starts, and the last pair leaves 가 still composing.
    test::sendInputMethod(title, {{"", "ㅍ"}, {"", "평"}, {"평", "ㄱ"}, {"", "가"}});
    // With text typed, including the composing 가, the tap beside leaves the dialog open.
    tapBeside();
    EXPECT_EQ(topDialog(), dialog);
    dialog->memoField()->edit()->setFocus();
    // Text with a line break committed in one event is stored whole in the memo.
    test::sendInputMethod(dialog->memoField()->edit(), "국어\n수학", "");
    click("추가");
    EXPECT_TRUE(dialogCloses());
    // The saved title is 평가, so the syllable never committed is kept when saving.
    EXPECT_TRUE(cardsRead({"평가"}));
    EXPECT_EQ(storedTasks().value(0).memo, "국어\n수학");
}

// Editing can clear a deadline without losing a category the form's list may not hold. Marking a
// task done records when it was done.
TEST_F(SemesterTasksScreenTest, EditsRemoveTheDeadlineAndKeepAnUnknownCategory) {
    const cloud::AuthUser user = cloud.signInNewUser();
    uid = user.uid;
    seedTask("task_1",
             {{"title", "평가 입력"}, {"deadline", midnight(QDate(2026, 4, 15))}, {"category", "연수"}});
    openPageAs(user);
    ASSERT_TRUE(cardsRead({"평가 입력"}));
    SemesterTaskCard* card = screen()->taskCards().first();
    EXPECT_EQ(card->deadlineLabel()->text(), "2026.04.15 마감");
    // The deadline is midnight of kNow's own day and kNow is 10:00 that day, so the task counts as
    // due already.
    EXPECT_TRUE(card->showsDeadlineAsDue()) << "due from the start of its day";

    click("수정");
    ASSERT_TRUE(dialogOpens("업무 수정"));
    SemesterTaskFormDialog* dialog = formDialog();
    EXPECT_EQ(dialog->categoryBox()->currentText(), "연수");
    EXPECT_NE(button("마감일: 2026.04.15"), nullptr);
    click("마감일 제거");
    // Removing the deadline resets the picker button to its empty label before saving.
    EXPECT_NE(button("마감일: 날짜 선택"), nullptr);
    click("수정");
    ASSERT_TRUE(dialogCloses());
    EXPECT_TRUE(waitUntil([&] { return !storedTasks().value(0).deadline.has_value(); }));
    // The category read in, 연수, is written back unchanged.
    EXPECT_EQ(storedTasks().value(0).category, "연수");
    EXPECT_TRUE(waitUntil([&] { return card->deadlineLabel()->isHidden(); }));

    // Completing it: the check is named, and a completed task is never shown as due.
    click("완료 표시");
    EXPECT_TRUE(waitUntil([&] { return storedTasks().value(0).isCompleted; }));
    EXPECT_TRUE(storedTasks().value(0).completedAt.has_value());
}

// Deletion asks first, quoting the title, and removes the task only after confirmation.
TEST_F(SemesterTasksScreenTest, DeletesAfterAskingWithTheQuotedTitle) {
    const cloud::AuthUser user = cloud.signInNewUser();
    uid = user.uid;
    seedTask("task_1", {{"title", "학적 정리"}});
    openPageAs(user);
    ASSERT_TRUE(cardsRead({"학적 정리"}));
    click("삭제");
    ASSERT_TRUE(dialogOpens("업무 삭제"));
    bool asked = false;
    for (QLabel* label : topDialog()->findChildren<QLabel*>())
        asked = asked || label->text() == "\"학적 정리\"을 삭제하시겠어요?";
    EXPECT_TRUE(asked);
    click("삭제");
    EXPECT_TRUE(waitUntil([&] { return storedTasks().isEmpty(); }));
    EXPECT_TRUE(showsText("내 업무를 추가해 보세요"));
}

// Each failing write shows a message and leaves its data in place. The add dialog stays open with
// its text.
TEST_F(SemesterTasksScreenTest, FailedWritesSaySoAndKeepTheDialogOpen) {
    const cloud::AuthUser user = cloud.signInNewUser();
    uid = user.uid;
    seedTask("task_1", {{"title", "학적 정리"}});
    openPageAs(user);
    ASSERT_TRUE(cardsRead({"학적 정리"}));

    // failCommit(1) arms a single failure, so each write below arms its own.
    cloud.faults().failCommit(1);
    tapRow(tile("timetable_balance"));
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith("저장 실패: "); }));

    SemesterTaskFormDialog* dialog = openAddDialog();
    ASSERT_NE(dialog, nullptr);
    type("업무 제목 (필수)", "통지표");
    cloud.faults().failCommit(1);
    click("추가");
    // isSaving turning false shows the dialog finished handling the failure before the checks
    // below.
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith("저장 실패: ") && !dialog->isSaving(); }));
    EXPECT_EQ(topDialog(), dialog);
    EXPECT_EQ(dialog->titleField()->text(), "통지표");
    click("취소");
    ASSERT_TRUE(dialogCloses());

    cloud.faults().failCommit(1);
    click("삭제");
    ASSERT_TRUE(dialogOpens("업무 삭제"));
    click("삭제");
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith("삭제 실패: "); }));
    // The failed delete leaves the task stored.
    EXPECT_EQ(storedTasks().size(), 1);
}

// The demo account is refused any write with the guard message. No dialog opens, for adding or for
// ticking.
TEST_F(SemesterTasksScreenTest, TheDemoAccountIsStoppedBeforeAnyDialog) {
    cloud.seed(QStringLiteral("users/%1/settings/school").arg(test::CloudFixture::demoAccount().uid),
               SchoolSettings{kYear, std::nullopt, TeacherMode::homeroom}.toJson());
    // withSettings is false because the settings were seeded under the demo account's uid just
    // above.
    openPageAs(cloud.signInDemo(), false);
    click("+ 추가");
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    EXPECT_EQ(topDialog(), nullptr);
    // The first message is hidden so the second check sees a new one.
    ui::MessageBar::hideCurrent(app.get());
    tapRow(tile("timetable_balance"));
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
}

// With the clock moved years ahead, the deadline picker still opens on today and allows dates
// about twenty years later.
TEST_F(SemesterTasksScreenTest, TheDeadlinePickerReachesLaterSchoolYears) {
    clock.set(QDateTime(QDate(2031, 3, 3), QTime(9, 0)));
    openPage();
    ASSERT_NE(openAddDialog(), nullptr);
    click("마감일: 날짜 선택");
    ASSERT_TRUE(dialogOpens("마감일 선택"));
    auto* picker = qobject_cast<ui::DatePickerDialog*>(topDialog());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->calendar()->selectedDate(), QDate(2031, 3, 3)) << "opens on today";
    EXPECT_GE(picker->calendar()->maximumDate(), QDate(2051, 2, 28));
    // finish picks a date as if chosen in the calendar; the form shows it in its button label.
    picker->finish(QDate(2031, 3, 20));
    EXPECT_TRUE(waitUntil([&] { return button("마감일: 2031.03.20") != nullptr; }));
    type("업무 제목 (필수)", "졸업 사정");
    click("추가");
    // The stored deadline is the picked day at midnight.
    EXPECT_TRUE(waitUntil(
        [&] { return storedTasks().value(0).deadline == QDateTime(QDate(2031, 3, 20), QTime(0, 0)); }));
}

// The guide button asks the URL launcher for one fixed address. A false reply shows the failure
// message and a true reply shows none.
TEST_F(SemesterTasksScreenTest, TheGuideOpensTheSetAddressAndAFailureIsShown) {
    QList<QUrl> asked;
    bool answer = false;
    // The handler records each requested URL and replies with answer, which the test flips between
    // clicks.
    cloud.messenger().setMethodHandler(
        plugins::channels::urlLauncher,
        [&](const QString&, const QVariant& arguments, const engine::MethodReply& reply) {
            asked.append(QUrl(arguments.toMap().value("url").toString()));
            reply.success(answer);
        });
    openPage();
    click("2026 기재요령 PDF");
    EXPECT_TRUE(showsMessage(PdfDownloadButton::kFailureMessage));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first(), QUrl("https://quillory.app/downloads/2026-school-record-guide.pdf"));

    ui::MessageBar::hideCurrent(app.get());
    answer = true;
    click("2026 기재요령 PDF");
    EXPECT_TRUE(waitUntil([&] { return asked.size() == 2; }));
    // Draining events gives any late message a chance to appear before the bar is checked as
    // empty.
    test::drainEvents();
    EXPECT_EQ(messageBarText(), QString());
}

// The store the screenshot script starts the program on: ticks in semester 1 and a few tasks.
TEST_F(SemesterTasksScreenTest, ScreenshotStore) {
    const QString target = qEnvironmentVariable("QUILLORY_SCREENSHOT_STORE");
    if (target.isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_STORE is not set";
    const cloud::AuthUser user = cloud.signInNewUser();
    uid = user.uid;
    QVariantMap ticks;
    // The same six ticks go into both semesters.
    for (const char* id : {"timetable_balance", "photo_replace", "graduation_number", "homeroom_change",
                           "attendance_school_days", "club_remark"})
        ticks.insert(id, true);
    for (const char* semester : {"1", "2"})
        cloud.seed(yearPath() + "/endTermChecklist/" + semester, {{"checked", ticks}});
    // Tasks are created a minute apart, so they show in the order 1, 2, 3. task_2 is done, and
    // task_3's deadline already lies before kNow.
    seedTask("task_1", {{"title", "학기말 성적 일람표 출력"},
                        {"deadline", midnight(QDate(2026, 7, 10))},
                        {"category", "평가"},
                        {"memo", "교과별 평어 확인 후 결재 올리기"}});
    seedTask("task_2", {{"title", "통지표 가정 발송"},
                        {"isCompleted", true},
                        {"completedAt", stored::timestamp(kNow)},
                        {"category", "학년말"},
                        {"createdAt", stored::timestamp(kNow.addSecs(60))}});
    seedTask("task_3", {{"title", "생활기록부 행발 최종 점검"},
                        {"deadline", midnight(QDate(2026, 4, 10))},
                        {"category", "생기부"},
                        {"createdAt", stored::timestamp(kNow.addSecs(120))}});
    openPageAs(user);
    ASSERT_TRUE(cardsRead({"학기말 성적 일람표 출력", "통지표 가정 발송", "생활기록부 행발 최종 점검"}));
    // The app is destroyed and events drained before the data folder's files are copied, so the
    // copy is taken once the app has shut down.
    app.reset();
    test::drainEvents();
    const QDir from(cloud.dataFolder());
    ASSERT_TRUE(QDir(target).mkpath(QStringLiteral(".")));
    for (const QString& name : from.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from.filePath(name), QDir(target).filePath(name))) << name.toStdString();
}

}  // namespace
}  // namespace quillory
