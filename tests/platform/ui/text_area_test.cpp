/*
 * Tests TextArea, a labelled multi-line editor whose inner edit() takes the typing. The tests
 * cover its accessible name, Tab handling, input-method composition, two kinds of refresh, a
 * code-point length limit, the textEdited signal, and sizing by visible lines. setText and
 * setTextFromStore must never break a composition. A store update made while the field has focus
 * waits until focus leaves, and is dropped once the user has edited. test::sendInputMethod takes
 * committed text first and the syllable still being composed second.
 */
#include "platform/ui/text_area.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/input_method.h"
#include "tests/support/wait.h"

#include <QAccessible>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>

namespace quillory::ui {
namespace {

class TextAreaTest : public test::WindowFixture {
protected:
    // The hint defaults to empty, so areas made here are named by their label.
    TextArea* addArea(const QString& label = QStringLiteral("메모"), const QString& hint = {}) {
        auto* area = new TextArea(label, hint, page);
        area->show();
        return area;
    }
};

TEST_F(TextAreaTest, IsNamedByItsLabelElseItsHintWhichItShowsWhileEmpty) {
    auto* labelled = addArea(QStringLiteral("관찰 내용"), QStringLiteral("예: 발표를 잘함"));
    auto* hinted = addArea(QString(), QStringLiteral("메모를 입력하세요"));
    EXPECT_EQ(labelled->edit()->accessibleName(), QStringLiteral("관찰 내용"));
    EXPECT_EQ(labelled->edit()->placeholderText(), QStringLiteral("예: 발표를 잘함"));
    // With no label, the hint becomes the accessible name.
    EXPECT_EQ(hinted->edit()->accessibleName(), QStringLiteral("메모를 입력하세요"));
}

// A field named as a whole ("비고", "<pupil> 평가 의견") is announced by that name when Tab reaches it, and
// Tab moves on instead of writing a tab into it.
TEST_F(TextAreaTest, TabReachesItUnderTheNameGivenToTheFieldAndMovesOn) {
    auto* before = new QLineEdit(page);
    auto* area = new TextArea(QString(), QStringLiteral("예: 감기 증상으로 병원 방문"), page);
    auto* after = new QLineEdit(page);
    // The name given to the TextArea is what the inner edit announces when Tab reaches it.
    area->setAccessibleName(QStringLiteral("비고"));
    for (QWidget* widget : std::initializer_list<QWidget*>{before, area, after})
        widget->show();
    before->setFocus(Qt::TabFocusReason);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), area->edit());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name),
              QStringLiteral("비고"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    // Tab moved focus on rather than inserting a tab character.
    EXPECT_TRUE(area->text().isEmpty());
}

TEST_F(TextAreaTest, RefreshesNeverBreakACompositionNorOverwriteTheUsersEdit) {
    auto* area = addArea();
    auto* elsewhere = new QLineEdit(page);
    elsewhere->show();
    area->setText(QStringLiteral("오늘"));
    area->setFocus();
    area->edit()->moveCursor(QTextCursor::End);

    test::sendInputMethod(area->edit(), QString(), QStringLiteral("ㅈ"));
    ASSERT_TRUE(area->isComposing());
    area->setText(QStringLiteral("오늘"));                    // a refresh with the same text
    area->setTextFromStore(QStringLiteral("다른 기기에서"));  // a live update while typing
    // Neither refresh ended the composition.
    EXPECT_TRUE(area->isComposing());
    test::sendInputMethod(area->edit(), QString(), QStringLiteral("좋"));
    test::sendInputMethod(area->edit(), QStringLiteral("좋"));
    test::drainEvents();
    // The refreshes did not replace the text, so the committed syllable lands after the original
    // text.
    EXPECT_EQ(area->text(), QStringLiteral("오늘좋"));

    elsewhere->setFocus();  // the user's text stands, for the screen to save
    test::drainEvents();
    // Because the user edited, the store text received during focus is not applied when focus
    // leaves.
    EXPECT_EQ(area->text(), QStringLiteral("오늘좋"));
    area->setTextFromStore(QStringLiteral("저장된 글"));  // not focused: shown at once
    EXPECT_EQ(area->text(), QStringLiteral("저장된 글"));
}

TEST_F(TextAreaTest, AStoreUpdateWaitsForTheFocusToLeaveWhenTheUserDidNotEdit) {
    auto* area = addArea();
    auto* elsewhere = new QLineEdit(page);
    elsewhere->show();
    area->setTextFromStore(QStringLiteral("처음"));
    area->setFocus();
    area->setTextFromStore(QStringLiteral("새 글"));
    // While the field has focus, a store update is held back even though the user has not typed.
    EXPECT_EQ(area->text(), QStringLiteral("처음"));
    elsewhere->setFocus();
    // With no user edit, the held update is applied once focus leaves.
    EXPECT_EQ(area->text(), QStringLiteral("새 글"));
}

TEST_F(TextAreaTest, ASyllableBeingComposedIsKeptWhenTheFocusMovesOrAnActionReadsTheText) {
    auto* area = addArea();
    auto* elsewhere = new QLineEdit(page);
    elsewhere->show();
    area->setFocus();
    test::sendInputMethod(area->edit(), QStringLiteral("하"), QStringLiteral("늘"));
    elsewhere->setFocus();
    // Moving focus commits the syllable still being composed instead of dropping it.
    EXPECT_EQ(area->text(), QStringLiteral("하늘"));

    area->setFocus();
    area->edit()->moveCursor(QTextCursor::End);
    test::sendInputMethod(area->edit(), QString(), QStringLiteral("ㅇ"));
    // Commits the syllable being composed as it stands, even a lone jamo, and ends the
    // composition.
    area->commitComposition();
    EXPECT_EQ(area->text(), QStringLiteral("하늘ㅇ"));
    EXPECT_FALSE(area->isComposing());
}

TEST_F(TextAreaTest, TheLengthLimitCountsCodePointsAndCutsOnlyTheNewInput) {
    auto* area = addArea();
    // The limit counts code points, not UTF-16 units: each emoji is two units but one code point.
    area->setMaxLength(5);
    area->setFocus();
    test::sendInputMethod(area->edit(), QStringLiteral("가나다"));
    // Three syllables plus three emoji would make 6 code points; the limit of 5 keeps only the
    // first two emoji of the new input.
    area->edit()->insertPlainText(QStringLiteral("😀😀😀"));  // a paste past the limit
    EXPECT_EQ(area->text(), QStringLiteral("가나다😀😀"));
    EXPECT_EQ(codePointCount(area->text()), 5);

    QTextCursor cursor = area->edit()->textCursor();
    cursor.setPosition(1);
    area->edit()->setTextCursor(cursor);
    // At the limit, input in the middle is cut whole; the existing text is never trimmed to make
    // room.
    test::sendInputMethod(area->edit(), QStringLiteral("라"));  // in the middle: the text after it stays
    EXPECT_EQ(area->text(), QStringLiteral("가나다😀😀"));

    area->setText(QStringLiteral("예전에 저장된 긴 글"));  // stored before the limit: kept whole
    EXPECT_EQ(area->text(), QStringLiteral("예전에 저장된 긴 글"));
}

TEST_F(TextAreaTest, ReportsTheUsersEditsOnly) {
    auto* area = addArea();
    QSignalSpy edited(area, &TextArea::textEdited);
    area->setText(QStringLiteral("불러온 글"));
    area->setFocus();
    area->edit()->moveCursor(QTextCursor::End);
    test::sendInputMethod(area->edit(), QString(), QStringLiteral("ㄱ"));
    test::drainEvents();
    // Neither setText nor a composition still in progress counts as a user edit.
    EXPECT_EQ(edited.size(), 0);
    test::sendInputMethod(area->edit(), QStringLiteral("가"));
    // Committing the syllable emits once, carrying the area's full text.
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited[0][0].toString(), QStringLiteral("불러온 글가"));
}

// Two lines show two lines with nothing to scroll, also after the font grows (a theme's text scale, say).
TEST_F(TextAreaTest, AGivenNumberOfLinesFitsItsFontWithoutScrolling) {
    auto* area = addArea();
    // The edit is sized to show two lines of its current font.
    area->setVisibleLines(2);
    // Latin text: the offscreen test font has no Hangul, and a fallback font's lines are taller.
    area->setText(QStringLiteral("first line\nsecond line"));
    test::drainEvents();
    const int twoLines = area->edit()->height();
    EXPECT_EQ(area->edit()->verticalScrollBar()->maximum(), 0);

    QFont larger = area->edit()->font();
    // The pixel size is read through QFontInfo because the font may be set in points; doubling it
    // forces a taller line.
    larger.setPixelSize(2 * QFontInfo(larger).pixelSize());
    area->edit()->setFont(larger);
    test::drainEvents();
    // The edit grows to keep two lines visible at the larger font, and the scroll bar must still
    // have nothing to scroll.
    EXPECT_GT(area->edit()->height(), twoLines);
    EXPECT_EQ(area->edit()->verticalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace quillory::ui
