/*
 * Checks keyboard activation of the app's buttons. Return, keypad Enter and Space each click a
 * focused push button, icon button or chip once, while a check box ignores Return, a modified
 * Return clicks nothing, and an auto-repeated press adds no click. Return on a segmented toggle
 * reports the focused segment's value. The fixture's helper parents a button to the page, gives it
 * Tab focus, and sends the key to whatever widget holds focus.
 */
#include "platform/ui/chip.h"
#include "platform/ui/icons.h"
#include "platform/ui/segmented_toggle.h"
#include "tests/platform/ui/window_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace quillory::ui {
namespace {

class ButtonKeysTest : public test::WindowFixture {
protected:
    // Focuses the button as Tab would and presses the key on whatever has the focus.
    int clicksFor(QAbstractButton* button, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Parenting to page lets the button be shown and focused inside the test window.
        button->setParent(page);
        button->show();
        button->setFocus(Qt::TabFocusReason);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        // Sent to the focus widget rather than the button, so the count is 0 if focus landed
        // elsewhere.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        return int(clicked.size());
    }
};

TEST_F(ButtonKeysTest, ReturnEnterAndSpacePressTheFocusedButton) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, {}}};
    const std::function<QAbstractButton*()> makers[] = {
        [] { return new QPushButton(QStringLiteral("오늘")); },
        [] { return new IconButton(icons::chevronLeft, QStringLiteral("이전 주")); },
        [] { return new Chip(QStringLiteral("국어")); },
    };
    for (const auto& key : keys) {
        for (const auto& make : makers) {
            QAbstractButton* button = make();
            SCOPED_TRACE(QTest::toString(key.key));
            EXPECT_EQ(clicksFor(button, key.key, key.modifiers), 1) << button->metaObject()->className();
            // Deleted each round so the next button starts alone on the page.
            delete button;
        }
    }
}

TEST_F(ButtonKeysTest, EnterLeavesCheckBoxesAndModifiedKeysAloneAndAHeldKeyPressesOnce) {
    auto* box = new QCheckBox(QStringLiteral("완료"));
    // Return on a check box neither clicks nor toggles it.
    EXPECT_EQ(clicksFor(box, Qt::Key_Return), 0);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(clicksFor(new QPushButton(QStringLiteral("저장")), Qt::Key_Return, Qt::ControlModifier), 0);

    auto* held = new QPushButton(QStringLiteral("다음 주"), page);
    held->show();
    held->setFocus(Qt::TabFocusReason);
    QSignalSpy clicked(held, &QAbstractButton::clicked);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
    // The last argument marks this press as an auto-repeat.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    // Press, repeat and release together give a single click.
    EXPECT_EQ(clicked.size(), 1);
}

TEST_F(ButtonKeysTest, EnterPressesTheFocusedSegmentOfAToggle) {
    auto* toggle = new SegmentedToggle({{QStringLiteral("편집"), 0}, {QStringLiteral("미리보기"), 1}}, page);
    toggle->show();
    QSignalSpy clicked(toggle, &SegmentedToggle::segmentClicked);
    // Focuses the second segment, whose value is 1.
    toggle->findChildren<QAbstractButton*>().at(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(clicked.size(), 1);
    // The signal carries the focused segment's value, 1 here.
    EXPECT_EQ(clicked.first().first().toInt(), 1);
}

}  // namespace
}  // namespace quillory::ui
