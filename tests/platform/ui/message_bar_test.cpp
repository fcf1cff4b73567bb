/*
 * Tests MessageBar, the one floating bar a page shows at a time. show() replaces any bar already
 * shown and returns the new one. current(page) reports the shown bar, or null once the bar has
 * hidden after durationMs or after its action ran.
 */
#include "platform/ui/message_bar.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/wait.h"

#include <QPushButton>

namespace quillory::ui {
namespace {

using test::waitUntil;

class MessageBarTest : public test::WindowFixture {};

TEST_F(MessageBarTest, DefaultDurationsFollowTheKind) {
    // Default durations by kind: success 2000 ms, information 3000 ms, failure 4000 ms.
    EXPECT_EQ(MessageBar::show(page, {QStringLiteral("저장했어요"), MessageKind::Success})->durationMs(),
              2000);
    EXPECT_EQ(MessageBar::show(page, {QStringLiteral("알림"), MessageKind::Information})->durationMs(), 3000);
    EXPECT_EQ(MessageBar::show(page, {QStringLiteral("저장 실패: x"), MessageKind::Failure})->durationMs(),
              4000);
}

TEST_F(MessageBarTest, ANewerBarReplacesTheShownOne) {
    MessageBar::show(page, {QStringLiteral("첫째")});
    MessageBar* second = MessageBar::show(page, {QStringLiteral("둘째")});
    EXPECT_EQ(MessageBar::current(page), second);
    QStringList shown;
    for (MessageBar* bar : window->findChildren<MessageBar*>()) {
        if (bar->isVisible())
            shown << bar->text();
    }
    EXPECT_EQ(shown, QStringList{QStringLiteral("둘째")});
    EXPECT_EQ(second->accessibleName(), QStringLiteral("둘째"));
}

TEST_F(MessageBarTest, FloatsAtTheBottomAndHidesAfterItsDuration) {
    Message message{QStringLiteral("잠깐")};
    message.durationMs = 30;
    MessageBar* bar = MessageBar::show(page, message);
    EXPECT_TRUE(bar->isVisible());
    // The bar floats 16 pixels above the window's bottom edge; bottom() is inclusive, hence the
    // extra − 1. Its width leaves at least 16 pixels on each side.
    EXPECT_EQ(bar->geometry().bottom(), window->height() - 16 - 1);
    EXPECT_LE(bar->width(), window->width() - 32);
    // A 30 ms duration keeps the wait short.
    EXPECT_TRUE(waitUntil([&] { return MessageBar::current(page) == nullptr; }));
}

TEST_F(MessageBarTest, ActionRunsOnceAndHidesTheBar) {
    int undone = 0;
    Message message{QStringLiteral("삭제했어요"), MessageKind::Success};
    message.actionText = QStringLiteral("실행 취소");
    message.action = [&] { ++undone; };
    MessageBar* bar = MessageBar::show(page, message);
    auto* button = bar->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("실행 취소"));
    button->click();
    // The action runs synchronously inside the click, exactly once, and the bar is no longer
    // current right after it.
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(MessageBar::current(page), nullptr);
}

}  // namespace
}  // namespace quillory::ui
