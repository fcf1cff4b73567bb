#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/stored_fields.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/todo/widgets/todo_edit_dialog.h"
#include "app/features/todo/widgets/todo_row.h"
#include "app/features/todo/widgets/todo_section_card.h"
#include "platform/ui/date_picker_dialog.h"
#include "platform/ui/icons.h"
#include "platform/ui/text_area.h"
#include "tests/app/features/dashboard/dashboard_page_fixture.h"
#include "tests/support/input_method.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace quillory {
namespace {

using test::waitUntil;

class TodoCardTest : public test::DashboardPageTest {
protected:
    TodoSectionCard* card() { return app->findChild<TodoSectionCard*>(); }
    TodoEditDialog* editor() { return qobject_cast<TodoEditDialog*>(topDialog()); }
    QStringList shownTitles() {
        QStringList titles;
        for (TodoRow* row : card()->rows())
            titles.append(row->item().title);
        return titles;
    }
    // Polls until the card shows exactly these titles in this order.
    bool lists(const QStringList& titles) {
        return waitUntil([&] { return shownTitles() == titles; });
    }
    TodoRow* row(const QString& title) {
        for (TodoRow* candidate : card()->rows()) {
            if (candidate->item().title == title)
                return candidate;
        }
        return nullptr;
    }
    QList<TodoItem> stored() {
        const cloud::QuerySnapshot snapshot = test::await(cloud.db().collection(yearPath() + "/todos").get());
        QList<TodoItem> items;
        for (const auto& document : snapshot.docs())
            items.append(TodoItem::fromFirestore(document));
        return items;
    }
    // Fields passed in override the defaults, so a test sets only what it cares about. The default
    // title is the document id.
    void seedTodo(const QString& id, const QVariantMap& fields) {
        QVariantMap data{
            {"title", id}, {"isCompleted", false}, {"createdAt", stored::timestamp(test::kDashboardNow)}};
        data.insert(fields);
        cloud.seed(yearPath() + "/todos/" + id, data);
    }
    // Returns nullptr when the add dialog does not open.
    TodoEditDialog* openAdd() {
        click(QStringLiteral("할 일 추가"));
        return dialogOpens(QStringLiteral("할 일 추가")) ? editor() : nullptr;
    }
    bool dialogCloses() {
        return waitUntil([&] { return topDialog() == nullptr; });
    }
};

TEST_F(TodoCardTest, AddTickDeleteAndUndoThroughTheStore) {
    openPage();
    EXPECT_TRUE(showsText(QStringLiteral("할 일이 없어요")));

    TodoEditDialog* dialog = openAdd();
    ASSERT_NE(dialog, nullptr);
    // A tap outside the dialog does not dismiss it.
    EXPECT_FALSE(dialog->barrierDismissible());
    // Blanks only are refused and nothing is written.
    dialog->titleField()->edit()->setPlainText(QStringLiteral("   "));
    click(QStringLiteral("추가"));
    // A title of only blanks gets a message, writes nothing and leaves the dialog open.
    EXPECT_TRUE(showsMessage(QStringLiteral("할 일 내용을 입력해주세요")));
    EXPECT_TRUE(stored().isEmpty());
    ASSERT_NE(editor(), nullptr);

    // Typed with the input method; the syllable still being composed belongs to the title.
    dialog->titleField()->edit()->clear();
    dialog->titleField()->edit()->setFocus();
    // The leading spaces committed first are trimmed out of the title. The last syllable is still
    // being composed when "Add" is pressed, yet it is expected to end up in the stored title.
    test::sendInputMethod(dialog->titleField()->edit(), {{"  ", ""}, {"성적", "ㅍ"}, {"", "표"}});
    click(QStringLiteral("추가"));
    ASSERT_TRUE(dialogCloses());
    ASSERT_TRUE(lists({"성적표"}));
    const QList<TodoItem> added = stored();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].title, QStringLiteral("성적표"));
    // No deadline was picked, so none is stored.
    EXPECT_EQ(added[0].deadline, std::nullopt);

    // The box follows the store, not the click.
    row("성적표")->checkBox()->click();
    ASSERT_TRUE(waitUntil([&] { return !stored().isEmpty() && stored()[0].isCompleted; }));
    ASSERT_TRUE(waitUntil([&] { return row("성적표")->checkBox()->isChecked(); }));
    const TodoItem ticked = stored()[0];

    row("성적표")->deleteButton()->click();
    ASSERT_TRUE(showsMessage(QStringLiteral("\"성적표\" 삭제됨")));
    // The delete message stays for 5000 ms, the time the undo is offered.
    EXPECT_EQ(ui::MessageBar::current(app.get())->durationMs(), 5000);
    ASSERT_TRUE(lists({}));
    EXPECT_TRUE(stored().isEmpty());

    ui::MessageBar::current(app.get())->triggerAction();
    ASSERT_TRUE(lists({"성적표"}));
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored()[0], ticked) << "the same id and every field";
}

TEST_F(TodoCardTest, UndoAfterAnotherUserSignedInRestoresNothing) {
    const cloud::AuthUser first = cloud.signInNewUser();
    openPageAs(first);
    // An empty title is stored as such and shown with the untitled placeholder, both in the row
    // and in the delete message.
    seedTodo("a", {{"title", ""}});
    ASSERT_TRUE(lists({""}));
    EXPECT_TRUE(showsText(QStringLiteral("(제목 없음)")));
    row("")->deleteButton()->click();
    ASSERT_TRUE(showsMessage(QStringLiteral("\"(제목 없음)\" 삭제됨")));
    // A guarded pointer shows whether the message bar has already been destroyed.
    QPointer<ui::MessageBar> offer = ui::MessageBar::current(app.get());

    const cloud::AuthUser other = cloud.signInNewUser();
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<cloud::AuthUser> user =
            container.read(authStateProvider).value().value_or(std::nullopt);
        return user && user->uid == other.uid;
    }));
    // The undo is still on offer after the user has changed.
    ASSERT_FALSE(offer.isNull()) << "the offer outlives the change of user for its five seconds";
    offer->triggerAction();
    test::drainEvents();
    EXPECT_TRUE(
        test::await(cloud.db().collection(userYearDocPath(other.uid, test::kDashboardYear) + "/todos").get())
            .docs()
            .isEmpty());
    // Only its owner may look at the first list.
    cloud.signIn(first.email);
    EXPECT_TRUE(
        test::await(cloud.db().collection(userYearDocPath(first.uid, test::kDashboardYear) + "/todos").get())
            .docs()
            .isEmpty());
}

TEST_F(TodoCardTest, FailedWritesSayWhatFailed) {
    openPage();
    seedTodo("a", {{"title", "회의"}});
    ASSERT_TRUE(lists({"회의"}));

    // Makes the store's next commit fail.
    cloud.faults().failCommit(1);
    row("회의")->checkBox()->click();
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    // A failed tick leaves the box unticked, because the box follows the store.
    EXPECT_FALSE(row("회의")->checkBox()->isChecked());
    ui::MessageBar::hideCurrent(app.get());

    cloud.faults().failCommit(1);
    row("회의")->deleteButton()->click();
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("삭제 실패: ")); }));
    // A failed delete keeps the row.
    EXPECT_TRUE(lists({"회의"}));
    ui::MessageBar::hideCurrent(app.get());

    // A failed save keeps the dialog open with what was typed.
    QTest::mouseClick(row("회의"), Qt::LeftButton, {}, QPoint(row("회의")->width() / 2, 8));
    ASSERT_TRUE(dialogOpens(QStringLiteral("할 일 수정")));
    // The spaces around the title are kept in the field after a failed save, and are trimmed from
    // the title once the save succeeds.
    editor()->titleField()->edit()->setPlainText(QStringLiteral("  회의 준비  "));
    cloud.faults().failCommit(1);
    click(QStringLiteral("저장"));
    EXPECT_TRUE(waitUntil([&] { return messageBarText().startsWith(QStringLiteral("저장 실패: ")); }));
    ASSERT_NE(editor(), nullptr);
    // The dialog leaves its saving state after the failure, so it can be saved again.
    EXPECT_FALSE(editor()->isSaving());
    EXPECT_EQ(editor()->titleField()->text(), QStringLiteral("  회의 준비  "));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    EXPECT_TRUE(lists({"회의 준비"}));
}

TEST_F(TodoCardTest, DeadlineIsSetKeptAndRemoved) {
    openPage();
    // A deadline three years back opens the picker at the start of its range.
    seedTodo("old",
             {{"title", "옛일"}, {"deadline", stored::timestamp(QDateTime(QDate(2023, 4, 1), QTime(0, 0)))}});
    ASSERT_TRUE(lists({"옛일"}));
    // The badge counts 1110 days past the deadline: 1096 from 1 April 2023 to 1 April 2026, plus
    // 14 to 15 April.
    EXPECT_EQ(row("옛일")->badge()->text(), QStringLiteral("D+1110"));
    QTest::mouseClick(row("옛일"), Qt::LeftButton, {}, QPoint(row("옛일")->width() / 2, 8));
    ASSERT_TRUE(dialogOpens(QStringLiteral("할 일 수정")));
    EXPECT_EQ(editor()->deadlineButton()->text(), QStringLiteral("2023-04-01"));
    editor()->deadlineButton()->click();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ui::DatePickerDialog*>(topDialog()) != nullptr; }));
    auto* picker = qobject_cast<ui::DatePickerDialog*>(topDialog());
    // The expected picker range is 1 January 2025 to 1 January 2028. A deadline before that range
    // opens the picker at its first day.
    EXPECT_EQ(picker->calendar()->selectedDate(), QDate(2025, 1, 1));
    EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2025, 1, 1));
    EXPECT_EQ(picker->calendar()->maximumDate(), QDate(2028, 1, 1));
    picker->dismiss();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<TodoEditDialog*>(topDialog()) != nullptr; }));
    // Dismissing the picker leaves the dialog's deadline unchanged, even though it lies outside
    // the picker's range.
    EXPECT_EQ(editor()->deadline(), QDate(2023, 4, 1)) << "cancelling keeps the held deadline";

    // Saving unchanged writes the deadline again; removing it removes it from the store.
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    // Saving an untouched dialog writes the old deadline back, still at midnight.
    EXPECT_EQ(stored()[0].deadline, QDateTime(QDate(2023, 4, 1), QTime(0, 0)));
    QTest::mouseClick(row("옛일"), Qt::LeftButton, {}, QPoint(row("옛일")->width() / 2, 8));
    ASSERT_TRUE(dialogOpens(QStringLiteral("할 일 수정")));
    click(QStringLiteral("기한 제거"));
    EXPECT_EQ(editor()->deadlineButton()->text(), QStringLiteral("기한 설정"));
    click(QStringLiteral("저장"));
    ASSERT_TRUE(dialogCloses());
    EXPECT_TRUE(waitUntil([&] { return !stored()[0].deadline.has_value(); }));
    EXPECT_TRUE(waitUntil([&] { return row("옛일") && row("옛일")->badge()->isHidden(); }));
}

TEST_F(TodoCardTest, CompactCardShowsSixRowsInOrder) {
    openPage(TeacherMode::homeroom, {600, 900});
    ASSERT_FALSE(screen()->showsWideArrangement());
    for (int i = 1; i <= 7; ++i)
        seedTodo(QStringLiteral("t%1").arg(i),
                 {{"title", QStringLiteral("일 %1").arg(i)},
                  {"createdAt", stored::timestamp(test::kDashboardNow.addSecs(i))},
                  {"isCompleted", i == 1}});
    EXPECT_TRUE(lists({"일 2", "일 3", "일 4", "일 5", "일 6", "일 7"}))
        << shownTitles().join(",").toStdString();
}

// A list longer than the card shows every row in order, when it loads and when it changes.
TEST_F(TodoCardTest, ALongListShowsEveryRowInOrder) {
    openPage();
    QStringList titles;
    for (int i = 1; i <= 20; ++i) {
        titles.append(QStringLiteral("일 %1").arg(i));
        seedTodo(
            QStringLiteral("t%1").arg(i),
            {{"title", titles.last()}, {"createdAt", stored::timestamp(test::kDashboardNow.addSecs(i))}});
    }
    EXPECT_TRUE(lists(titles)) << shownTitles().join(",").toStdString();

    // t0's creation time is before all the others, so it must appear first once it arrives.
    seedTodo(QStringLiteral("t0"),
             {{"title", QStringLiteral("일 0")}, {"createdAt", stored::timestamp(test::kDashboardNow)}});
    titles.prepend(QStringLiteral("일 0"));
    EXPECT_TRUE(lists(titles)) << shownTitles().join(",").toStdString();
}

// Grabs the widget and checks every pixel for an exact RGB match with the colour. Returns true on
// the first match and false when there is none.
bool drawsColour(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
        }
    }
    return false;
}

// A ticked box is mint and an open one is not, in the theme the page opened with and after a switch.
TEST_F(TodoCardTest, ATickedBoxIsMintInEitherTheme) {
    openPage();
    seedTodo(QStringLiteral("done"), {{"title", QStringLiteral("끝난 일")}, {"isCompleted", true}});
    seedTodo(QStringLiteral("open"), {{"title", QStringLiteral("남은 일")}});
    ASSERT_TRUE(waitUntil([&] { return row(QStringLiteral("끝난 일")) && row(QStringLiteral("남은 일")); }));
    // Dark comes first and light second, so both the page's starting theme and a switched theme
    // are covered.
    for (const AppThemeMode mode : {AppThemeMode::dark, AppThemeMode::light}) {
        SCOPED_TRACE(mode == AppThemeMode::dark ? "dark" : "light");
        ASSERT_TRUE(switchTheme(mode));
        test::drainEvents();
        QCheckBox* ticked = row(QStringLiteral("끝난 일"))->findChild<QCheckBox*>();
        QCheckBox* open = row(QStringLiteral("남은 일"))->findChild<QCheckBox*>();
        // The mint colour is read from the theme in effect for the box after the switch.
        const QColor mint = AppColorsContext::colors(ticked).pastelMint;
        EXPECT_TRUE(drawsColour(ticked, mint));
        EXPECT_FALSE(drawsColour(open, mint));
    }
}

TEST_F(TodoCardTest, TheDemoAccountIsStoppedAtEveryWrite) {
    isDemo = true;
    const cloud::AuthUser demo = cloud.signInDemo();
    uid = demo.uid;
    seedSettings(TeacherMode::homeroom);
    seedTodo("a", {{"title", "체험"}});
    openPageAs(demo);
    ASSERT_TRUE(lists({"체험"}));

    row("체험")->checkBox()->click();
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    // The demo guard blocks the tick, so the box stays unticked.
    EXPECT_FALSE(row("체험")->checkBox()->isChecked());
    ui::MessageBar::hideCurrent(app.get());

    row("체험")->deleteButton()->click();
    EXPECT_TRUE(showsMessage(DemoGuard::kWriteMessage));
    ui::MessageBar::hideCurrent(app.get());

    TodoEditDialog* dialog = openAdd();
    ASSERT_NE(dialog, nullptr);
    dialog->titleField()->edit()->setPlainText(QStringLiteral("새 일"));
    click(QStringLiteral("추가"));
    // Over a dialog the message shows inside it.
    EXPECT_TRUE(showsText(DemoGuard::kWriteMessage));
    EXPECT_EQ(stored().size(), 1);
    EXPECT_TRUE(lists({"체험"}));
}

}  // namespace
}  // namespace quillory
