/*
 * Exercises WindowBase through RecordingWindow, a subclass that counts its create and destroy
 * hooks and can refuse creation. The tests expect openWindow to build a hidden, titled window that
 * screen readers see as a window, to return false when handleCreated refuses, and to destroy the
 * previous window when it is called again. They expect attachContent to fit the content to
 * clientArea and to give it focus on activation, and closing the window to tear it down and leave
 * window() null.
 */
#include "host/window_base.h"

#include "tests/support/wait.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

namespace quillory::host {
namespace {

using test::waitUntil;

class RecordingWindow final : public WindowBase {
public:
    // Calling teardown here, while this class is still whole, lets any hook it calls dispatch to
    // these overrides; from the base destructor the derived overrides would no longer be reached.
    ~RecordingWindow() override { teardown(); }

    // handleCreated returns this value; setting it to false makes the next openWindow fail.
    bool agreeToCreate = true;
    int created = 0;
    int destroying = 0;

protected:
    bool handleCreated() override {
        ++created;
        return agreeToCreate;
    }
    void handleDestroying() override { ++destroying; }
};

TEST(WindowBaseTest, OpensHiddenAndReportsARefusedCreation) {
    RecordingWindow window;
    ASSERT_TRUE(window.openWindow("quillory", QPoint(10, 10), QSize(320, 200)));
    ASSERT_NE(window.window(), nullptr);
    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_EQ(window.window()->windowTitle(), "quillory");
    EXPECT_EQ(window.created, 1);

    // The second call runs handleCreated again, and its false return is what makes openWindow
    // report failure.
    window.agreeToCreate = false;
    EXPECT_FALSE(window.openWindow("quillory", QPoint(10, 10), QSize(320, 200)));
}

TEST(WindowBaseTest, ScreenReadersSeeTheApplicationsWindowNamedByItsTitle) {
    RecordingWindow window;
    ASSERT_TRUE(window.openWindow("Quillory", QPoint(10, 10), QSize(320, 200)));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.window());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);  // not a filler
    EXPECT_EQ(accessible->text(QAccessible::Name), "Quillory");
}

TEST(WindowBaseTest, OpeningAgainDestroysTheFirstWindow) {
    RecordingWindow window;
    ASSERT_TRUE(window.openWindow("first", QPoint(10, 10), QSize(320, 200)));
    // QPointer turns null once the widget is deleted, which is how the test sees that the first
    // window was destroyed.
    QPointer<QWidget> first = window.window();
    const int destroyingBefore = window.destroying;

    ASSERT_TRUE(window.openWindow("second", QPoint(10, 10), QSize(320, 200)));
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(window.destroying, destroyingBefore + 1);
    EXPECT_EQ(window.window()->windowTitle(), "second");
}

TEST(WindowBaseTest, ContentFillsTheClientAreaAndTakesFocusOnActivation) {
    RecordingWindow window;
    ASSERT_TRUE(window.openWindow("quillory", QPoint(10, 10), QSize(320, 200)));
    auto* content = new QLineEdit;
    window.attachContent(content);
    window.showNormal();

    window.window()->resize(500, 310);
    // The resize may only reach the content through later events, so the test polls until the
    // content's geometry matches the client area.
    ASSERT_TRUE(waitUntil([&] { return content->geometry() == window.clientArea(); }));
    EXPECT_EQ(window.clientArea().size(), QSize(500, 310));

    content->clearFocus();
    // Focus is cleared first so that the activation event, which sendEvent delivers synchronously,
    // is the only thing that can give the content focus.
    ASSERT_EQ(window.window()->focusWidget(), nullptr);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window.window(), &activate);
    EXPECT_EQ(window.window()->focusWidget(), content);
}

TEST(WindowBaseTest, ClosingTheWindowTearsItDown) {
    RecordingWindow window;
    ASSERT_TRUE(window.openWindow("quillory", QPoint(10, 10), QSize(320, 200)));
    window.showNormal();
    const int destroyingBefore = window.destroying;

    window.window()->close();
    // close() only starts the teardown, so the test waits until window() reports null.
    ASSERT_TRUE(waitUntil([&] { return window.window() == nullptr; }));
    EXPECT_EQ(window.destroying, destroyingBefore + 1);
}

}  // namespace
}  // namespace quillory::host
