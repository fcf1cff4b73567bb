/*
 * Tests the evaluation comment tile's delayed save, with a Recorder's action passed as its save
 * function. Each test types into the tile's editor, waits on the recorded saves, and checks the
 * shown status (none, changed, saving, stored), the failure message and the text given to the
 * action. The action can be held in the middle of a save, made to throw, or made to return false.
 * This lets the tests reach overlaps of typing, saving, removal and arriving stored values. The
 * last test covers CommentTileList, which keeps or replaces tiles by row key.
 */
#include "app/features/evaluation/widgets/evaluation_comment_tile.h"
#include "app/features/evaluation/widgets/comment_tile_list.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/text_area.h"
#include "tests/support/input_method.h"
#include "tests/support/wait.h"

#include <QCoroTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quillory {
namespace {

using Status = EvaluationCommentTile::Status;
using test::waitUntil;

// Records every save; a save can be held until released, fail, or be refused as the demo guard refuses.
struct Recorder {
    QStringList saves;
    QList<QWidget*> contexts;
    int finished = 0;
    bool fail = false;
    bool refuse = false;
    bool hold = false;

    void release() { hold = false; }
    // Each call of the returned action runs save with this recorder. The recorder must therefore
    // outlive every tile that holds the action, including the save a tile makes while it is
    // destroyed. The fixture declares it before the window, so it is destroyed after the window.
    EvaluationCommentTile::SaveAction action() {
        return [this](QWidget* context, QString text) { return save(this, context, std::move(text)); };
    }
    // Logs the text and context before waiting, so saves.size() counts started saves and finished
    // counts those past the hold. The hold is polled every 10 ms. fail throws after counting, and
    // refuse makes the action return false.
    static QCoro::Task<bool> save(Recorder* recorder, QWidget* context, QString text) {
        recorder->saves.append(text);
        recorder->contexts.append(context);
        while (recorder->hold) {
            auto wait = QCoro::sleepFor(std::chrono::milliseconds(10));
            co_await wait;
        }
        ++recorder->finished;
        if (recorder->fail)
            throw std::runtime_error("store down");
        co_return !recorder->refuse;
    }
};

class CommentTileTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(600, 300);
        tile = new EvaluationCommentTile(QStringLiteral("3. 김하늘"), QStringLiteral("여"),
                                         QStringLiteral("처음"), recorder.action(), &window);
        tile->resize(560, 120);
        window.show();
        editor()->setFocus();
    }
    // Key clicks go to this editor at its cursor, which starts at the front. Typed text therefore
    // lands before the initial 처음 unless the cursor is moved first.
    QPlainTextEdit* editor() { return tile->field()->edit(); }
    void typeKey(const QString& text) { QTest::keyClicks(editor(), text); }
    // A save once the delay has passed without another change.
    bool saved(int count) {
        return waitUntil([&] { return recorder.saves.size() == count; });
    }

    Recorder recorder;
    QWidget window;
    EvaluationCommentTile* tile;
};

TEST_F(CommentTileTest, NamedByItsLabelAndStartsStored) {
    EXPECT_EQ(editor()->accessibleName(), QStringLiteral("3. 김하늘 평가 의견"));
    EXPECT_EQ(tile->shownStatus(), Status::stored);
    EXPECT_FALSE(tile->isChanged());
}

TEST_F(CommentTileTest, ABurstOfTypingIsOneSaveOfAllOfItAfterThePause) {
    editor()->moveCursor(QTextCursor::End);
    typeKey("a");
    // The keys come 200 ms apart, then the test waits kSaveDelayMs - 300. By then the first key is
    // 100 ms past the delay but the last is 300 ms short of it, so an empty list shows that each
    // key restarts the delay.
    QTest::qWait(200);
    typeKey("b");
    QTest::qWait(200);
    typeKey("c");
    EXPECT_EQ(tile->shownStatus(), Status::changed);
    QTest::qWait(EvaluationCommentTile::kSaveDelayMs - 300);
    EXPECT_TRUE(recorder.saves.isEmpty()) << "saved before the pause";
    ASSERT_TRUE(saved(1));
    EXPECT_EQ(recorder.saves, QStringList{"처음abc"});
    ASSERT_TRUE(waitUntil([&] { return tile->shownStatus() == Status::stored; }));
    // Another full delay with no typing must not save the same text again.
    QTest::qWait(EvaluationCommentTile::kSaveDelayMs + 100);
    EXPECT_EQ(recorder.saves.size(), 1);
}

TEST_F(CommentTileTest, AFailedSaveKeepsTheDotReportsOnceAndIsRetriedByTheNextChange) {
    recorder.fail = true;
    typeKey("x");
    ASSERT_TRUE(saved(1));
    ASSERT_TRUE(waitUntil([&] { return !tile->isSaving(); }));
    EXPECT_TRUE(tile->isChanged());
    EXPECT_EQ(tile->shownStatus(), Status::changed);
    EXPECT_EQ(tile->text(), QStringLiteral("x처음"));
    // The failure is reported once, in a message bar on the window. After that bar is hidden, a
    // second failure in the same run must not show a new one.
    ui::MessageBar* bar = ui::MessageBar::current(&window);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->text().startsWith(QStringLiteral("저장 실패: ")));

    ui::MessageBar::hideCurrent(&window);
    typeKey("y");
    ASSERT_TRUE(saved(2));
    ASSERT_TRUE(waitUntil([&] { return !tile->isSaving(); }));
    EXPECT_EQ(ui::MessageBar::current(&window), nullptr) << "a second message in the same run of failures";

    // Once saving works again, the next change saves everything typed since the last success, so
    // the text includes both x and y.
    recorder.fail = false;
    typeKey("z");
    ASSERT_TRUE(saved(3));
    ASSERT_TRUE(waitUntil([&] { return tile->shownStatus() == Status::stored; }));
    EXPECT_EQ(recorder.saves.last(), QStringLiteral("xyz처음"));
}

TEST_F(CommentTileTest, TypingDuringASaveSavesTheNewerTextAfterIt) {
    // The hold keeps the first save running while b is typed. The tile must save the newer text
    // once more after the first save ends, not drop it.
    recorder.hold = true;
    typeKey("a");
    ASSERT_TRUE(saved(1));
    EXPECT_EQ(tile->shownStatus(), Status::saving);
    typeKey("b");
    recorder.hold = false;
    recorder.release();
    ASSERT_TRUE(saved(2));
    EXPECT_EQ(recorder.saves, (QStringList{"a처음", "ab처음"}));
    ASSERT_TRUE(waitUntil([&] { return tile->shownStatus() == Status::stored; }));
}

TEST_F(CommentTileTest, RemovalSavesAtOnceAndAfterARunningSave) {
    // Deleting 300 ms after typing, well inside the delay, must start the save before delete
    // returns. The window is passed as context because the tile itself is gone.
    typeKey("a");
    QTest::qWait(300);
    delete tile;
    EXPECT_EQ(recorder.saves, QStringList{"a처음"}) << "not saved at once on removal";
    EXPECT_EQ(recorder.contexts.value(0), &window) << "the message context must outlive the tile";
}

TEST_F(CommentTileTest, ARemovalWaitsForTheRunningSaveSoTheNewestTextStays) {
    // While a save is held, deleting the tile must not start its own write. The newest text goes
    // out only after the running save finishes, so the older write cannot land last.
    recorder.hold = true;
    typeKey("a");
    ASSERT_TRUE(saved(1));
    typeKey("b");
    delete tile;
    QTest::qWait(50);
    EXPECT_EQ(recorder.saves.size(), 1) << "the removal's write overtook the running one";
    recorder.hold = false;
    recorder.release();
    ASSERT_TRUE(saved(2));
    EXPECT_EQ(recorder.saves.last(), QStringLiteral("ab처음"));
}

TEST_F(CommentTileTest, ARefusedSaveIsNotShownAsStored) {
    // A false return from the action does not count as success, so the status must not read
    // stored.
    recorder.refuse = true;
    typeKey("a");
    ASSERT_TRUE(saved(1));
    ASSERT_TRUE(waitUntil([&] { return !tile->isSaving(); }));
    EXPECT_NE(tile->shownStatus(), Status::stored);
}

TEST_F(CommentTileTest, AnArrivingStoredValueOnlyReplacesAnUntouchedField) {
    // An untouched field takes the arriving value, with the cursor at its end (position 5, its
    // length). Once the field has been typed into, or while its save runs, later arrivals are
    // ignored.
    tile->setInitialText(QStringLiteral("다른 기기"));
    EXPECT_EQ(tile->text(), QStringLiteral("다른 기기"));
    EXPECT_EQ(editor()->textCursor().position(), 5);

    typeKey("a");
    tile->setInitialText(QStringLiteral("또 다른 값"));
    EXPECT_EQ(tile->text(), QStringLiteral("다른 기기a"));

    recorder.hold = true;
    ASSERT_TRUE(saved(1));
    tile->setInitialText(QStringLiteral("저장 중 도착"));
    EXPECT_EQ(tile->text(), QStringLiteral("다른 기기a"));
    recorder.hold = false;
    recorder.release();
    ASSERT_TRUE(waitUntil([&] { return tile->shownStatus() == Status::stored; }));
}

TEST_F(CommentTileTest, CompositionMarksChangedWithoutRedrawAndTheSaveKeepsIt) {
    // Cleared to empty, the tile shows no status. Input-method pre-edit text marks it changed, but
    // the shown status is not redrawn while the composition lasts.
    tile->setInitialText(QString());
    ASSERT_EQ(tile->shownStatus(), Status::none);
    test::sendInputMethod(editor(), {{"", "ㄱ"}, {"", "가"}});
    EXPECT_TRUE(tile->isChanged());
    EXPECT_EQ(tile->shownStatus(), Status::none) << "redrawn during a composition";

    // The delay ends while the syllable is still being composed: the text as shown is saved and the
    // composition goes on.
    ASSERT_TRUE(saved(1));
    EXPECT_EQ(recorder.saves.first(), QStringLiteral("가"));
    EXPECT_TRUE(tile->field()->isComposing());
    test::sendInputMethod(editor(), "가", "");
    EXPECT_EQ(tile->field()->text(), QStringLiteral("가"));
}

TEST_F(CommentTileTest, RemovalCommitsAComposition) {
    // Deleting during a composition commits the pre-edit text first, so the removal save contains
    // the syllable.
    test::sendInputMethod(editor(), {{"", "ㅎ"}, {"", "하"}});
    delete tile;
    ASSERT_EQ(recorder.saves.size(), 1);
    EXPECT_TRUE(recorder.saves.first().contains(QStringLiteral("하")));
}

// setRows with an unchanged key keeps the same tile and leaves its pending text unsaved. A row set
// with a new key replaces the tile, and the old tile saves its pending x as it goes.
TEST(CommentTileListTest, SameKeysKeepTilesNewKeysReplaceThemAndSavePendingText) {
    Recorder recorder;
    QWidget window;
    window.resize(600, 400);
    auto* list = new CommentTileList(&window);
    list->resize(600, 400);
    window.show();
    list->setRows({{"국어_a_p1", "1. 김하늘", "", "", recorder.action()}});
    EvaluationCommentTile* first = list->tileFor("국어_a_p1");
    ASSERT_NE(first, nullptr);
    QTest::keyClicks(first->field()->edit(), "x");
    list->setRows({{"국어_a_p1", "1. 김하늘", "", "stored", recorder.action()}});
    EXPECT_EQ(list->tileFor("국어_a_p1"), first);
    EXPECT_TRUE(recorder.saves.isEmpty());
    list->setRows({{"국어_b_p1", "1. 김하늘", "", "", recorder.action()}});
    EXPECT_EQ(recorder.saves, QStringList{"x"});
    EXPECT_EQ(list->tiles().size(), 1);
}

}  // namespace
}  // namespace quillory
