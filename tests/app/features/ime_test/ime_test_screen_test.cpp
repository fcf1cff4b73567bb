/*
 * Opens the app at /ime-test while signed out. It checks that the input-method screen shows
 * without the home shell, that it has five text fields, that composed Korean syllables stay in a
 * line edit, and that its back button leads to /login.
 */
#include "app/features/ime_test/view/ime_test_screen.h"
#include "app/features/home/view/home_shell.h"
#include "tests/app/app_test_fixture.h"
#include "tests/support/input_method.h"

#include <QPlainTextEdit>

namespace quillory {
namespace {

using test::waitUntil;

class ImeTestScreenTest : public test::AppTest {};

TEST_F(ImeTestScreenTest, OpensSignedOutWithoutTheShellAndLeavesForTheSignInPage) {
    startApp(QStringLiteral("/ime-test"));
    ASSERT_TRUE(waitUntil([&] { return shown<ImeTestScreen>() != nullptr; }));
    test::drainEvents();
    EXPECT_EQ(location(), QStringLiteral("/ime-test"));
    EXPECT_EQ(app->shell(), nullptr);

    // Five plain fields, named by their labels; composing in one keeps every syllable.
    EXPECT_EQ(app->findChildren<QLineEdit*>().size() + app->findChildren<QPlainTextEdit*>().size(), 5);
    QLineEdit* first = field(QStringLiteral("[1] 완전 순수 TextField"));
    ASSERT_NE(first, nullptr);
    first->setFocus();
    // Composes 김, commits it while starting ㅎ, then commits 하; the field must end with both
    // syllables and no leftover jamo.
    test::sendInputMethod(first, {{"", "ㄱ"}, {"", "김"}, {"김", "ㅎ"}, {"", "하"}, {"하", ""}});
    EXPECT_EQ(first->text(), QStringLiteral("김하"));

    click(QStringLiteral("뒤로"));
    EXPECT_TRUE(reaches("/login"));
}

}  // namespace
}  // namespace quillory
