/*
 * Drives the work-log page end to end through the app test fixture. Each test signs in a user,
 * seeds store documents, opens /work-log, then acts through clicks, keys and input-method events.
 * It checks both the widgets and what the fake cloud stored. Most helpers reach the list, chips,
 * detail and editor through the visible screen's wide layout, so they hold only while that layout
 * shows. Data seeded after the page opens still reaches it, which is why checks wait with
 * waitUntil rather than reading at once.
 */
#include "app/core/utils/stored_fields.h"
#include "app/core/utils/user_year_doc.h"
#include "app/data/models/school_settings.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/work_log/providers/work_log_providers.h"
#include "app/features/work_log/view/mobile_work_log.h"
#include "app/features/work_log/view/work_log_screen.h"
#include "app/features/work_log/view/work_log_wide_layout.h"
#include "app/features/work_log/widgets/category_name_dialog.h"
#include "app/features/work_log/widgets/simple_markdown.h"
#include "app/features/work_log/widgets/work_log_chips.h"
#include "app/features/work_log/widgets/work_log_detail.h"
#include "app/features/work_log/widgets/work_log_detail_panel.h"
#include "app/features/work_log/widgets/work_log_edit_dialog.h"
#include "app/features/work_log/widgets/work_log_list_area.h"
#include "app/features/work_log/widgets/work_log_list_panel.h"
#include "app/features/work_log/widgets/work_log_tiles.h"
#include "app/shared/widgets/debounced_search_field.h"
#include "app/shared/widgets/right_sidebar/work_log_sidebar_section.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/input_method.h"
#include "tests/support/keyboard.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace quillory {
namespace {

using test::waitUntil;

// This year selects both the seeded school settings and the per-user year document that entries
// are read from and written to.
constexpr int kYear = 2026;
// The fake clock's fixed now, and the default createdAt of every seeded entry.
const QDateTime kNow(QDate(2026, 4, 20), QTime(10, 0));

class WorkLogPageTest : public test::AppTest {
protected:
    // The steps run in a fixed order: record the uid, skip the legacy migration, seed school
    // settings unless this is the demo account, start the app at the route, then wait for the
    // route and a visible screen. The demo test seeds its own settings before calling this.
    void openPageAs(const cloud::AuthUser& user, QSize size = {1280, 800}) {
        uid = user.uid;
        skipLegacyMigration(uid);
        if (!isDemo)
            cloud.seed("users/" + uid + "/settings/school", SchoolSettings{kYear, std::nullopt}.toJson());
        startApp(QStringLiteral("/work-log"), size);
        ASSERT_TRUE(reaches("/work-log"));
        ASSERT_TRUE(waitUntil([&] { return screen() != nullptr; }));
    }
    void openPage(QSize size = {1280, 800}) { openPageAs(cloud.signInNewUser(), size); }

    // Only a visible screen counts, so a hidden WorkLogScreen is passed over, and null means none
    // is shown yet.
    WorkLogScreen* screen() {
        for (WorkLogScreen* found : app->findChildren<WorkLogScreen*>()) {
            if (found->isVisible())
                return found;
        }
        return nullptr;
    }
    WorkLogWideLayout* wide() { return screen()->wideLayout(); }
    // Null when no dialog is open or the top dialog is not the entry editor, which lets tests wait
    // for the editor to close or come back.
    WorkLogEditDialog* editor() { return qobject_cast<WorkLogEditDialog*>(topDialog()); }
    WorkLogListModel* tiles() { return wide()->listPanel()->listArea()->tiles()->listModel(); }
    QStringList listedTitles() {
        QStringList titles;
        for (const WorkLogEntry& entry : tiles()->entries())
            titles.append(entry.title);
        return titles;
    }
    // Waits until the tile list is visible and its titles match in order. In these tests the entry
    // with the later createdAt is listed first.
    bool lists(const QStringList& titles) {
        return waitUntil([&] {
            return wide()->listPanel()->listArea()->tiles()->isVisible() && listedTitles() == titles;
        });
    }
    // Emits the list's clicked signal for the first row with this title rather than sending a
    // mouse click, and fails the test if no row matches.
    void tap(const QString& title) {
        WorkLogTileList* list = wide()->listPanel()->listArea()->tiles();
        for (int row = 0; row < tiles()->rowCount(); ++row) {
            if (tiles()->entries()[row].title == title) {
                emit list->clicked(tiles()->index(row));
                return;
            }
        }
        ADD_FAILURE() << "no tile " << title.toStdString();
    }
    // Null when no chip has this text, which lets tests wait for a category chip to appear or
    // vanish.
    WorkLogChip* chip(const QString& text) {
        for (WorkLogChip* found : wide()->listPanel()->chips()) {
            if (found->text() == text)
                return found;
        }
        return nullptr;
    }
    // The demo account keeps its records on the user document itself.
    QString yearPath() const { return userYearDocPath(uid, kYear); }
    // Reads every document under the year's workLogs collection directly from the store. Tests
    // with more than one entry check only how many there are.
    QList<QVariantMap> storedEntries() {
        QList<QVariantMap> entries;
        const auto snapshot = test::await(cloud.db().collection(yearPath() + "/workLogs").get());
        for (const auto& document : snapshot.docs())
            entries.append(document.data());
        return entries;
    }
    // The defaults are: title equal to the id, empty content, createdAt at kNow, not completed,
    // and no category. Any given field replaces its default or is added beside it. No updatedAt or
    // deadline is written unless given.
    void seedEntry(const QString& id, const QVariantMap& fields) {
        QVariantMap data{{"title", id},
                         {"content", ""},
                         {"createdAt", stored::timestamp(kNow)},
                         {"isCompleted", false},
                         {"category", ""}};
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            data.insert(it.key(), it.value());
        cloud.seed(yearPath() + "/workLogs/" + id, data);
    }
    void seedCategories(const QStringList& names) {
        cloud.seed("users/" + uid + "/settings/work_log_categories", {{"items", QVariant(names)}});
    }
    // A missing document or "items" field converts to an empty list, so a removed last category
    // reads as empty.
    QStringList storedCategories() {
        return test::await(cloud.db().doc("users/" + uid + "/settings/work_log_categories").get())
            .data()
            .value("items")
            .toStringList();
    }
    // The context-menu event is sent straight to the widget at (4, 4) without any mouse press.
    static void rightClick(QWidget* target) {
        ASSERT_NE(target, nullptr);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), target->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(target, &event);
    }
    void answer(const QString& title, const QString& choice) {
        ASSERT_TRUE(dialogOpens(title)) << title.toStdString();
        click(choice);
    }
    // After "확인", the check waits for the editor's deadline to become the chosen day before
    // returning.
    void chooseDeadline(QDate day) {
        click(QStringLiteral("마감일 설정"));
        ASSERT_TRUE(dialogOpens(QStringLiteral("마감일")));
        auto* picker = qobject_cast<ui::DatePickerDialog*>(topDialog());
        picker->calendar()->setSelectedDate(day);
        click(QStringLiteral("확인"));
        // The picker's answer reaches the editor on a later turn of the event loop.
        ASSERT_TRUE(waitUntil([&] { return editor() != nullptr && editor()->deadline() == day; }));
    }

    test::FakeClock clock{kNow};
    QString uid;
    // Set before openPageAs so it does not seed the school settings a second time.
    bool isDemo = false;
};

TEST_F(WorkLogPageTest, ANewEntryIsWrittenListedAndDetailed) {
    openPage();
    seedCategories({"행정", "수업 준비"});
    EXPECT_TRUE(showsText(QStringLiteral("아직 업무일지가 없어요")));
    EXPECT_EQ(wide()->openCountText(), QStringLiteral("진행 중 0건"));

    // The categories were seeded after the page opened, so the editor's category button is waited
    // for before it is clicked.
    click(QStringLiteral("새 업무일지"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("업무일지 작성")));
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("수업 준비")) != nullptr; }));
    QLineEdit* title = editor()->titleField()->edit();
    title->setFocus();
    // Read as (commit, preedit) pairs, the title gets "회" and then "의" committed, giving "회의".
    test::sendInputMethod(title, {{"", "ㅎ"}, {"", "회"}, {"회", "ㅇ"}, {"", "의"}, {"의", ""}});
    // The trailing spaces of " 준비  " are dropped when stored (434), while the inner space is kept.
    title->insert(QStringLiteral(" 준비  "));
    QPlainTextEdit* body = editor()->bodyField()->edit();
    body->setFocus();
    body->insertPlainText(QStringLiteral("  - **안건** 정리\n"));
    // The body's last syllable is still being composed when previewed and saved, yet it ends up in
    // the text as "기록".
    test::sendInputMethod(body, {{"", "ㄱ"}, {"", "기"}, {"기", "ㄹ"}, {"", "록"}});
    click(QStringLiteral("수업 준비"));
    chooseDeadline(QDate(2026, 4, 22));
    click(QStringLiteral("미리보기"));
    // The preview widget holds the raw markdown, leading spaces and marks included, exactly as it
    // is stored.
    EXPECT_EQ(editor()->preview()->text(), QStringLiteral("  - **안건** 정리\n기록"));
    click(QStringLiteral("편집"));
    click(QStringLiteral("작성"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));

    const QList<QVariantMap> stored = storedEntries();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].value("title").toString(), QStringLiteral("회의 준비"));
    EXPECT_EQ(stored[0].value("content").toString(), QStringLiteral("  - **안건** 정리\n기록"));
    EXPECT_EQ(stored[0].value("category").toString(), QStringLiteral("수업 준비"));
    // A chosen deadline is stored as the start of that day.
    EXPECT_EQ(stored[0].value("deadline"), stored::timestamp(QDate(2026, 4, 22).startOfDay()));
    EXPECT_EQ(stored[0].value("createdAt"), stored[0].value("updatedAt"));

    ASSERT_TRUE(lists({"회의 준비"}));
    // The tile preview is the one-line plain form: the leading "  - " and the "**" marks are gone.
    EXPECT_EQ(tiles()->data(tiles()->index(0), WorkLogListModel::PreviewRole).toString(),
              QStringLiteral("안건 정리 기록"));
    EXPECT_TRUE(waitUntil([&] { return wide()->openCountText() == QStringLiteral("진행 중 1건"); }));
    EXPECT_FALSE(wide()->detailPanel()->showsDetail());  // a new entry is not selected
    tap(QStringLiteral("회의 준비"));
    ASSERT_TRUE(waitUntil([&] { return wide()->detailPanel()->showsDetail(); }));
    EXPECT_EQ(wide()->detailPanel()->detail()->body()->text(), QStringLiteral("  - **안건** 정리\n기록"));
    EXPECT_TRUE(showsText(QStringLiteral("마감 2026-04-22")));
}

TEST_F(WorkLogPageTest, AnEntryIsEditedCompletedAndDeletedAfterItsQuestion) {
    openPage();
    // The category "지난 분류" is not in the category list, since none was seeded.
    seedEntry("w1", {{"title", "협의회"},
                     {"deadline", stored::timestamp(QDate(2026, 4, 21).startOfDay())},
                     {"category", "지난 분류"}});
    ASSERT_TRUE(lists({"협의회"}));
    tap(QStringLiteral("협의회"));
    ASSERT_TRUE(waitUntil([&] { return wide()->detailPanel()->showsDetail(); }));
    click(QStringLiteral("수정"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("업무일지 수정")));
    // A category no longer listed selects no chip but is kept.
    EXPECT_FALSE(button(QStringLiteral("없음"))->isChecked());
    click(QStringLiteral("마감일 제거"));
    // The completed box is the only check box in the editor.
    editor()->findChild<QCheckBox*>()->setChecked(true);
    click(QStringLiteral("저장"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    QVariantMap stored = storedEntries().value(0);
    // Removing the deadline deletes the field rather than storing an empty value.
    EXPECT_FALSE(stored.contains("deadline"));
    EXPECT_TRUE(stored.value("isCompleted").toBool());
    EXPECT_EQ(stored.value("category").toString(), QStringLiteral("지난 분류"));

    // The detail's box opens it again.
    QCheckBox* box = wide()->detailPanel()->detail()->completedBox();
    ASSERT_TRUE(waitUntil([&] { return box->isChecked(); }));
    box->click();
    // The store changes first, and the detail's box follows it afterwards.
    EXPECT_TRUE(waitUntil([&] { return !storedEntries().value(0).value("isCompleted").toBool(); }));
    EXPECT_TRUE(waitUntil([&] { return !box->isChecked(); }));

    click(QStringLiteral("수정"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("업무일지 수정")));
    click(QStringLiteral("삭제"));
    // Cancelling the question leaves the editor open, so deleting can be asked again.
    answer(QStringLiteral("업무일지 삭제"), QStringLiteral("취소"));
    ASSERT_TRUE(waitUntil([&] { return editor() != nullptr; }));
    click(QStringLiteral("삭제"));
    answer(QStringLiteral("업무일지 삭제"), QStringLiteral("삭제"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return storedEntries().isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return !wide()->detailPanel()->showsDetail(); }));
}

TEST_F(WorkLogPageTest, ABlankTitleIsRefusedAndCloseAsksNothing) {
    openPage();
    click(QStringLiteral("새 업무일지"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("업무일지 작성")));
    // An ideographic space, a space and a BOM all count as a blank title.
    editor()->titleField()->edit()->setText(QStringLiteral("\u3000 \uFEFF"));
    editor()->bodyField()->edit()->setPlainText(QStringLiteral("긴 본문"));
    click(QStringLiteral("작성"));
    EXPECT_TRUE(showsMessage(QStringLiteral("제목을 입력해주세요")));
    // Escape and a tap beside it keep the dialog.
    QTest::keyClick(editor(), Qt::Key_Escape);
    // Only the dismissible flag is checked for a tap beside the dialog; the editor still being
    // open shows that Escape kept it.
    EXPECT_FALSE(editor()->barrierDismissible());
    ASSERT_NE(editor(), nullptr);
    click(QStringLiteral("미리보기"));
    // Emptying the body while in preview and returning to it shows the no-content message instead
    // of an empty view.
    editor()->bodyField()->edit()->clear();
    click(QStringLiteral("편집"));
    click(QStringLiteral("미리보기"));
    EXPECT_TRUE(showsText(QStringLiteral("미리볼 내용이 없습니다")));
    // Closing with a title and body typed asks no question and stores nothing.
    click(QStringLiteral("닫기"));
    EXPECT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_TRUE(storedEntries().isEmpty());
}

TEST_F(WorkLogPageTest, TheEditorGrowsToItsLimitAndShowsTheWholeBodyBox) {
    struct Case {
        QSize window;
        int mostHeight;  // clamp(window height - 48, 400, 720)
        int bodyHeight;  // the body box's greatest height, clamp(window height / 2, 180, 420)
    };
    openPage();
    // For 1280x800, clamp(752, 400, 720) gives 720 and clamp(400, 180, 420) gives 400. For
    // 1920x1080, clamp(1032) gives 720 and clamp(540) gives 420.
    for (const Case& c : {Case{{1280, 800}, 720, 400}, Case{{1920, 1080}, 720, 420}}) {
        SCOPED_TRACE(c.window.width());
        app->resize(c.window);
        test::drainEvents();
        click(QStringLiteral("새 업무일지"));
        ASSERT_TRUE(dialogOpens(QStringLiteral("업무일지 작성")));
        test::drainEvents();
        auto* box = editor()->findChild<QFrame*>(QStringLiteral("workLogBodyBox"));
        ASSERT_NE(box, nullptr);
        // Nothing of the box lies under a scroll: the dialog is as tall as its content wants, up to its
        // limit.
        EXPECT_EQ(box->visibleRegion().boundingRect(), box->rect());
        // One of the two limits must be the one that stopped the growth: either the dialog reached
        // its greatest height or the body box reached its own.
        EXPECT_TRUE(editor()->height() == c.mostHeight || box->height() == c.bodyHeight)
            << editor()->height() << " " << box->height();
        EXPECT_GE(box->height(), 220);
        click(QStringLiteral("닫기"));
        ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    }
}

TEST_F(WorkLogPageTest, TheKeyboardReachesEveryControlReadsTheBodyAndWritesAnEntry) {
    openPage();
    seedCategories({"행정"});
    // Sixty extra lines make the body taller than its panel, so the detail can scroll.
    const QString notes = QStringLiteral("\n메모").repeated(60);
    seedEntry("w1", {{"title", "협의회"}, {"content", QStringLiteral("- 안건 정리\n1. 자료 준비") + notes}});
    ASSERT_TRUE(lists({"협의회"}));
    ASSERT_TRUE(waitUntil([&] { return chip(QStringLiteral("행정")) != nullptr; }));

    // tabRound gives the names reached in one full Tab cycle. Only their presence is checked here,
    // not their order.
    const QStringList round = test::tabRound();
    for (const char* name :
         {"새 업무일지", "제목/본문 검색", "전체", "미지정", "행정", "카테고리 추가", "완료 포함"})
        EXPECT_TRUE(round.contains(QString::fromUtf8(name))) << name;

    // Enter on a tile details its entry; Tab goes on to the detail's controls and its body, which a screen
    // reader reads as text.
    ASSERT_TRUE(test::tabTo(
        [](const QWidget* widget) { return qobject_cast<const WorkLogTileList*>(widget) != nullptr; }));
    // The key press selects a tile and Return details it.
    test::pressKey(Qt::Key_Down);
    test::pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return wide()->detailPanel()->showsDetail(); }));
    ASSERT_TRUE(test::tabTo(
        [](const QWidget* widget) { return qobject_cast<const SimpleMarkdown*>(widget) != nullptr; }));
    QAccessibleTextInterface* body =
        QAccessible::queryAccessibleInterface(QApplication::focusWidget())->textInterface();
    ASSERT_NE(body, nullptr);
    // The accessible text shows the bullet as "•" and the first numbered item as "1.", followed by
    // the notes unchanged.
    EXPECT_EQ(body->text(0, body->characterCount()), QStringLiteral("• 안건 정리\n1. 자료 준비") + notes);
    EXPECT_EQ(test::spokenName(QApplication::focusWidget()), QStringLiteral("본문"));
    // The keys the body leaves scroll it.
    QScrollBar* scroll = nullptr;
    // Walks up from the focused body to the first enclosing scroll area.
    for (QWidget* up = QApplication::focusWidget(); up && !scroll; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up))
            scroll = area->verticalScrollBar();
    }
    ASSERT_NE(scroll, nullptr);
    test::pressKey(Qt::Key_PageDown);
    EXPECT_GT(scroll->value(), 0);

    // Space on "수정" opens the editor; typed keys change the title, Escape keeps it open, and Tab reaches
    // the body and "저장".
    ASSERT_TRUE(test::tabTo(QStringLiteral("수정")));
    test::pressKey(Qt::Key_Space);
    ASSERT_TRUE(dialogOpens(QStringLiteral("업무일지 수정")));
    ASSERT_TRUE(test::tabTo([&](const QWidget* widget) { return widget == editor()->titleField()->edit(); }));
    // End moves the cursor past "협의회", so the typed text makes "협의회 결과".
    test::pressKey(Qt::Key_End);
    test::typeText(QStringLiteral(" 결과"));
    test::pressKey(Qt::Key_Escape);
    ASSERT_NE(editor(), nullptr);
    ASSERT_TRUE(test::tabTo([&](const QWidget* widget) { return widget == editor()->bodyField()->edit(); }));
    // Ctrl+End reaches the end of the long body, so the new item is appended after all the notes.
    test::pressKey(Qt::Key_End, Qt::ControlModifier);
    test::pressKey(Qt::Key_Return);
    test::typeText(QStringLiteral("2. 회의록"));
    ASSERT_TRUE(test::tabTo(QStringLiteral("저장")));
    test::pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    EXPECT_TRUE(
        waitUntil([&] { return storedEntries().value(0).value("title") == QStringLiteral("협의회 결과"); }));
    EXPECT_EQ(storedEntries().value(0).value("content").toString(),
              QStringLiteral("- 안건 정리\n1. 자료 준비") + notes + QStringLiteral("\n2. 회의록"));

    // A new entry: "새 업무일지" by Space, "닫기" by Space closes it without asking.
    ASSERT_TRUE(test::tabTo(QStringLiteral("새 업무일지")));
    test::pressKey(Qt::Key_Space);
    ASSERT_TRUE(dialogOpens(QStringLiteral("업무일지 작성")));
    ASSERT_TRUE(test::tabTo(QStringLiteral("닫기")));
    test::pressKey(Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
}

TEST_F(WorkLogPageTest, CategoriesAreAddedRemovedAndTheFilterFollows) {
    openPage();
    seedEntry("a", {{"title", "행정 일"}, {"category", "행정"}});
    // Created 60 s after kNow, so it is listed before "행정 일".
    seedEntry("b", {{"title", "그냥 일"}, {"createdAt", stored::timestamp(kNow.addSecs(60))}});
    ASSERT_TRUE(lists({"그냥 일", "행정 일"}));

    click(QStringLiteral("카테고리 추가"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("카테고리 추가")));
    // Before anything is typed, a tap beside the name dialog may dismiss it.
    EXPECT_TRUE(topDialog()->barrierDismissible());
    auto* nameDialog = qobject_cast<CategoryNameDialog*>(topDialog());
    test::sendInputMethod(nameDialog->nameField()->edit(), {{"", "ㅎ"}, {"", "행"}});
    // A name being typed is not lost to a stray tap (the composition is announced on the next turn).
    EXPECT_TRUE(waitUntil([&] { return !topDialog()->barrierDismissible(); }));
    test::sendInputMethod(nameDialog->nameField()->edit(), {{"행", "ㅈ"}, {"", "정"}, {"정", ""}});
    // Return in the name field submits the finished name.
    QTest::keyClick(nameDialog->nameField()->edit(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return chip(QStringLiteral("행정")) != nullptr; }));
    EXPECT_EQ(storedCategories(), QStringList{"행정"});

    // Chip taps: a user chip twice, "미지정" twice, "전체" when selected.
    chip(QStringLiteral("행정"))->click();
    ASSERT_TRUE(lists({"행정 일"}));
    chip(QStringLiteral("행정"))->click();
    ASSERT_TRUE(lists({"그냥 일", "행정 일"}));
    chip(QStringLiteral("미지정"))->click();
    ASSERT_TRUE(lists({"그냥 일"}));
    chip(QStringLiteral("미지정"))->click();
    ASSERT_TRUE(lists({"그냥 일", "행정 일"}));
    chip(QStringLiteral("전체"))->click();
    EXPECT_TRUE(chip(QStringLiteral("전체"))->isChecked());
    // Selecting "전체" clears the category filter to no value rather than setting it to a name.
    EXPECT_EQ(container.read(workLogCategoryFilterProvider), std::nullopt);

    // Removing the current filter lists everything again; the entries keep the name.
    chip(QStringLiteral("행정"))->click();
    ASSERT_TRUE(lists({"행정 일"}));
    // A right-click on a user chip opens the delete question for that category.
    rightClick(chip(QStringLiteral("행정")));
    ASSERT_TRUE(dialogOpens(QStringLiteral("카테고리 삭제")));
    click(QStringLiteral("삭제"));
    ASSERT_TRUE(waitUntil([&] { return chip(QStringLiteral("행정")) == nullptr; }));
    EXPECT_TRUE(storedCategories().isEmpty());
    // With its category gone, the active filter falls back to everything, and both entries keep
    // their stored category.
    ASSERT_TRUE(lists({"그냥 일", "행정 일"}));
    EXPECT_TRUE(chip(QStringLiteral("전체"))->isChecked());
    EXPECT_EQ(storedEntries().size(), 2);
}

// At 1024 wide the list panel keeps its width: the category chips wrap onto a second line, so every chip,
// "+ 추가" last, shows whole with no sideways scroll bar over them, and Tab takes them in the order they
// stand.
TEST_F(WorkLogPageTest, EveryCategoryChipShowsWholeAndTabTakesThemInOrder) {
    // At this window size the list panel keeps its width, so the chips must wrap instead of
    // scrolling.
    openPage({1024, 700});
    seedCategories({"행정", "수업 준비", "학부모 상담", "연수", "생활 지도"});
    ASSERT_TRUE(waitUntil([&] { return chip(QStringLiteral("생활 지도")) != nullptr; }));
    const auto showsWhole = [](const QWidget* widget) {
        return widget->isVisible() && widget->visibleRegion().boundingRect() == widget->rect();
    };
    for (WorkLogChip* shown : wide()->listPanel()->chips())
        EXPECT_TRUE(waitUntil([&] { return showsWhole(shown); })) << shown->text().toStdString();
    // Only scroll bars that are direct children of the list panel are looked for.
    EXPECT_TRUE(wide()->listPanel()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly).isEmpty());

    ASSERT_TRUE(test::tabTo(QStringLiteral("전체")));
    const QStringList order = test::tabRound();
    QStringList chipsReached;
    for (const QString& name : order) {
        // Keeps only the chips and the add button from the Tab cycle, so their order can be
        // compared with their on-screen order.
        if (chip(name) != nullptr || name == QStringLiteral("카테고리 추가"))
            chipsReached.append(name);
    }
    EXPECT_EQ(chipsReached, (QStringList{"전체", "미지정", "행정", "수업 준비", "학부모 상담", "연수",
                                         "생활 지도", "카테고리 추가"}));
    ASSERT_TRUE(test::tabTo(QStringLiteral("카테고리 추가")));
    EXPECT_TRUE(showsWhole(QApplication::focusWidget()));
}

TEST_F(WorkLogPageTest, SearchWaitsForTheLastCommittedChangeAndClearsAtOnce) {
    openPage();
    seedEntry("a", {{"title", "Monthly report"}});
    seedEntry("b", {{"title", "회의록"}, {"createdAt", stored::timestamp(kNow.addSecs(60))}});
    ASSERT_TRUE(lists({"회의록", "Monthly report"}));
    DebouncedSearchField* search = wide()->listPanel()->searchField();
    QLineEdit* edit = search->field()->edit();
    edit->setFocus();
    test::sendInputMethod(edit, {{"", "ㅎ"}, {"", "회"}});
    EXPECT_FALSE(search->isWaiting());  // a syllable being composed changes nothing
    test::sendInputMethod(edit, {{"회", ""}});
    // Committing the syllable starts the debounce, and the query stays empty until it ends.
    EXPECT_TRUE(search->isWaiting());
    EXPECT_EQ(container.read(workLogSearchQueryProvider), QString());
    ASSERT_TRUE(lists({"회의록"}));

    // " REPORT " matches "Monthly report", so the query is matched after trimming and without
    // regard to case.
    edit->setText(QStringLiteral(" REPORT "));
    ASSERT_TRUE(lists({"Monthly report"}));
    edit->setText(QStringLiteral("nothing"));
    ASSERT_TRUE(search->isWaiting());
    // Clearing stops the pending wait and empties the query at once. Waiting past the debounce
    // time shows that "nothing" is never applied later.
    click(QStringLiteral("검색어 지우기"));
    EXPECT_FALSE(search->isWaiting());
    EXPECT_EQ(container.read(workLogSearchQueryProvider), QString());
    QTest::qWait(DebouncedSearchField::kDebounceMs + 100);
    EXPECT_EQ(container.read(workLogSearchQueryProvider), QString());
    ASSERT_TRUE(lists({"회의록", "Monthly report"}));

    // The providers are set directly to show completed entries and a query that matches nothing,
    // which brings up the no-match message.
    edit->setText(QStringLiteral("   "));
    container.read(workLogIncludeCompletedProvider.notifier).setState(true);
    container.read(workLogSearchQueryProvider.notifier).setState(QStringLiteral("없는 말"));
    EXPECT_TRUE(showsText(QStringLiteral("조건에 맞는 항목이 없어요")));
}

TEST_F(WorkLogPageTest, AHiddenSelectionStaysDetailedWithoutAHighlightedTile) {
    openPage();
    seedEntry("a", {{"title", "열린 일"}});
    seedEntry("b", {{"title", "끝난 일"}, {"isCompleted", true}});
    ASSERT_TRUE(lists({"열린 일", "끝난 일"}));
    tap(QStringLiteral("끝난 일"));
    ASSERT_TRUE(waitUntil([&] { return wide()->detailPanel()->showsDetail(); }));
    // Both entries were listed before, so this click hides completed entries, taking the selected
    // one out of the list.
    click(QStringLiteral("완료 포함"));
    ASSERT_TRUE(lists({"열린 일"}));
    EXPECT_TRUE(wide()->detailPanel()->showsDetail());
    // The selection stays detailed but no tile is marked selected, since its tile is gone.
    EXPECT_FALSE(tiles()->data(tiles()->index(0), WorkLogListModel::SelectedRole).toBool());
    // The open count counts only the entry that is not completed.
    EXPECT_EQ(wide()->openCountText(), QStringLiteral("진행 중 1건"));
}

TEST_F(WorkLogPageTest, TheNarrowStepsAtSixHundredAndTheWideLayoutAtSixHundredOne) {
    openPage();
    seedEntry("a", {{"title", "첫 일"}});
    ASSERT_TRUE(lists({"첫 일"}));
    // At 600 wide the narrow layout replaces the wide one.
    screen()->resize(600, 700);
    ASSERT_TRUE(waitUntil([&] { return screen()->narrowLayout() != nullptr; }));
    MobileWorkLog* narrow = screen()->narrowLayout();
    ASSERT_TRUE(waitUntil([&] { return narrow->listArea()->tiles()->listModel()->rowCount() == 1; }));
    emit narrow->listArea()->tiles()->clicked(narrow->listArea()->tiles()->listModel()->index(0));
    ASSERT_TRUE(waitUntil([&] { return narrow->showsDetail(); }));
    click(QStringLiteral("뒤로"));
    EXPECT_TRUE(waitUntil([&] { return !narrow->showsDetail(); }));
    // Going back from the detail keeps the selected id.
    EXPECT_EQ(container.read(selectedWorkLogIdProvider), QStringLiteral("a"));
    screen()->resize(601, 700);
    ASSERT_TRUE(waitUntil([&] { return screen()->wideLayout() != nullptr; }));
    EXPECT_EQ(screen()->narrowLayout(), nullptr);
    // Because the id is kept, the wide layout details the entry as soon as it returns at 601.
    EXPECT_TRUE(wide()->detailPanel()->showsDetail());
}

TEST_F(WorkLogPageTest, TheSidebarOpensTheEditorForANewAndARecentEntry) {
    openPage();
    seedEntry("a", {{"title", "사이드 일"}});
    // The sidebar on the dashboard offers both a new-entry button and a button for the recent
    // entry.
    go(QStringLiteral("/dashboard"));
    ASSERT_TRUE(reaches("/dashboard"));
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("업무일지 작성")) != nullptr; }));
    click(QStringLiteral("업무일지 작성"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("업무일지 작성")));
    click(QStringLiteral("취소"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return button(QStringLiteral("사이드 일")) != nullptr; }));
    click(QStringLiteral("사이드 일"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("업무일지 수정")));
    EXPECT_EQ(editor()->titleField()->text(), QStringLiteral("사이드 일"));
}

TEST_F(WorkLogPageTest, FailedWritesSayWhyAndKeepWhatWasTyped) {
    openPage();
    seedCategories({"행정"});
    seedEntry("a", {{"title", "실패할 일"}, {"category", "행정"}});
    ASSERT_TRUE(lists({"실패할 일"}));

    // Each block arms a commit failure just before the action it targets, so only that write
    // fails.
    cloud.faults().failCommit(1, QStringLiteral("unavailable"));
    click(QStringLiteral("새 업무일지"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("업무일지 작성")));
    editor()->titleField()->edit()->setText(QStringLiteral("남을 제목"));
    click(QStringLiteral("작성"));
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->titleField()->text(), QStringLiteral("남을 제목"));
    // After the failure the title is kept and the submit button works again.
    EXPECT_TRUE(button(QStringLiteral("작성"))->isEnabled());

    ui::MessageBar::hideCurrent(app.get());
    cloud.faults().failCommit(1, QStringLiteral("unavailable"));
    // The editor's "새 카테고리" opens the category name dialog over it. That dialog stays open when
    // its write fails.
    click(QStringLiteral("새 카테고리"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("새 카테고리")));
    auto* nameDialog = qobject_cast<CategoryNameDialog*>(topDialog());
    nameDialog->nameField()->edit()->setText(QStringLiteral("회계"));
    click(QStringLiteral("추가"));
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    EXPECT_EQ(topDialog(), nameDialog);
    // Cancelling the name dialog returns to the editor, and a second cancel closes the editor.
    click(QStringLiteral("취소"));
    ASSERT_TRUE(waitUntil([&] { return editor() != nullptr; }));
    click(QStringLiteral("취소"));
    ASSERT_TRUE(waitUntil([&] { return topDialog() == nullptr; }));

    tap(QStringLiteral("실패할 일"));
    ASSERT_TRUE(waitUntil([&] { return wide()->detailPanel()->showsDetail(); }));
    cloud.faults().failCommit(1, QStringLiteral("unavailable"));
    wide()->detailPanel()->detail()->completedBox()->click();
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    // The completed box click failed, so the stored entry stays open.
    EXPECT_FALSE(storedEntries().value(0).value("isCompleted").toBool());

    ui::MessageBar::hideCurrent(app.get());
    // The chip is selected as the filter first, so a failed delete must leave the filter set to
    // it.
    chip(QStringLiteral("행정"))->click();
    cloud.faults().failCommit(1, QStringLiteral("unavailable"));
    rightClick(chip(QStringLiteral("행정")));
    answer(QStringLiteral("카테고리 삭제"), QStringLiteral("삭제"));
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("삭제 실패: ")); }));
    EXPECT_EQ(container.read(workLogCategoryFilterProvider), QStringLiteral("행정"));

    ui::MessageBar::hideCurrent(app.get());
    click(QStringLiteral("수정"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("업무일지 수정")));
    cloud.faults().failCommit(1, QStringLiteral("unavailable"));
    click(QStringLiteral("삭제"));
    answer(QStringLiteral("업무일지 삭제"), QStringLiteral("삭제"));
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("삭제 실패: ")); }));
    // After a failed delete the editor stays open and the entry is still stored.
    EXPECT_NE(editor(), nullptr);
    EXPECT_EQ(storedEntries().size(), 1);
}

TEST_F(WorkLogPageTest, TheDemoAccountIsStoppedBeforeAnyDialogAndAskedBeforeDeleting) {
    // Set before openPageAs so it skips seeding; the settings, category and entry are seeded here
    // before the page opens.
    isDemo = true;
    const cloud::AuthUser demo = cloud.signInDemo();
    uid = demo.uid;
    cloud.seed("users/" + uid + "/settings/school", SchoolSettings{kYear, std::nullopt}.toJson());
    seedCategories({"행정"});
    seedEntry("a", {{"title", "체험 일"}});
    openPageAs(demo);
    ASSERT_TRUE(lists({"체험 일"}));

    click(QStringLiteral("카테고리 추가"));
    // The guard's message appears and no dialog opens at all.
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    EXPECT_EQ(topDialog(), nullptr);
    ui::MessageBar::hideCurrent(app.get());
    ASSERT_TRUE(waitUntil([&] { return chip(QStringLiteral("행정")) != nullptr; }));
    rightClick(chip(QStringLiteral("행정")));
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    EXPECT_EQ(topDialog(), nullptr);
    ui::MessageBar::hideCurrent(app.get());

    tap(QStringLiteral("체험 일"));
    ASSERT_TRUE(waitUntil([&] { return wide()->detailPanel()->showsDetail(); }));
    wide()->detailPanel()->detail()->completedBox()->click();
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    // The guarded toggle leaves the box unchecked.
    EXPECT_FALSE(wide()->detailPanel()->detail()->completedBox()->isChecked());

    click(QStringLiteral("수정"));
    ASSERT_TRUE(dialogOpens(QStringLiteral("업무일지 수정")));
    click(QStringLiteral("삭제"));
    // The delete question is still asked, and only after "삭제" does the guard refuse, leaving the
    // entry stored.
    answer(QStringLiteral("업무일지 삭제"), QStringLiteral("삭제"));
    EXPECT_TRUE(showsText(DemoGuard::kWriteMessage));
    EXPECT_EQ(storedEntries().size(), 1);
}

// The store the screenshots are taken on (scripts/screenshot-work-log): a teacher with categories and
// entries dated from today, one of them using every mark.
TEST_F(WorkLogPageTest, ScreenshotStore) {
    // The test is skipped unless the target folder is named in the environment.
    const QString target = qEnvironmentVariable("QUILLORY_SCREENSHOT_STORE");
    if (target.isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_STORE is not set";
    uid = cloud.signInNewUser().uid;
    skipLegacyMigration(uid);
    cloud.seed("users/" + uid + "/settings/school", SchoolSettings{kYear, std::nullopt}.toJson());
    seedCategories({"행정", "수업 준비", "학부모 상담"});
    // Dates are taken from the real current date, not from kNow, so the seeded entries are dated
    // relative to the day the store is made.
    const QDate today = QDate::currentDate();
    const auto at = [&](int days, int hour) {
        return stored::timestamp(QDateTime(today.addDays(days), QTime(hour, 0)));
    };
    seedEntry(
        "marks",
        {{"title", "학년 협의회 준비"},
         {"category", "행정"},
         {"createdAt", at(0, 9)},
         {"updatedAt", at(0, 11)},
         {"deadline", stored::timestamp(today.addDays(1).startOfDay())},
         {"content", QStringLiteral("# 학년 협의회\n회의 안건은 **현장체험학습** 일정과 _평가 계획_ 정리.\n\n"
                                    "## 준비물\n- 참석 명단\n* 장소: `3층 회의실`\n### 순서\n1. 일정 확정\n"
                                    "2. 예산 확인\n> 다음 주 금요일까지 가정통신문 발송\n---\n"
                                    "끝난 뒤 *회의록*을 공유한다.")}});
    seedEntry("counsel", {{"title", "학부모 상담 기록 정리"},
                          {"category", "학부모 상담"},
                          {"createdAt", at(-1, 15)},
                          {"content", "- 3명 상담 완료\n- **다음 주** 2명 예정"}});
    seedEntry("lesson", {{"title", "과학 실험 재료 주문"},
                         {"category", "수업 준비"},
                         {"createdAt", at(-2, 10)},
                         {"deadline", stored::timestamp(today.addDays(6).startOfDay())},
                         {"content", "비커 20개, 알코올램프 10개"}});
    QStringList steps;
    // Thirty-two numbered steps give a long list whose numbers reach two digits.
    for (int step = 1; step <= 32; ++step)
        steps.append(QStringLiteral("%1. %2단계 확인").arg(step).arg(step));
    seedEntry("steps", {{"title", "2학기 현장체험학습 가정통신문 발송 및 동의서 회수 확인"},
                        {"createdAt", at(-3, 10)},
                        {"content", steps.join(u'\n')}});
    seedEntry("done", {{"title", "방과후 신청서 취합"},
                       {"isCompleted", true},
                       {"createdAt", at(-4, 9)},
                       {"content", "완료: 24명 제출"}});
    seedEntry("plain", {{"title", "교실 환경 정리"}, {"createdAt", at(-6, 14)}});
    // Pending events are drained so that every seeded write is in the data folder before it is
    // copied.
    test::drainEvents();

    const QDir from(cloud.dataFolder());
    const QDir to(target);
    ASSERT_TRUE(to.mkpath(QStringLiteral(".")));
    // Every file of the fake cloud's data folder is copied into the target. QFile::copy does not
    // overwrite an existing file, so such a file fails the copy.
    for (const QString& name : from.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from.filePath(name), to.filePath(name))) << name.toStdString();
}

}  // namespace
}  // namespace quillory
