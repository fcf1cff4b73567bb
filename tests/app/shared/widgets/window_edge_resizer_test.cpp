/*
 * Checks WindowEdgeResizer. edgesAt maps a point in the root view to the window edges whose grip
 * contains it. A left press inside a grip asks the window manager client to start a system resize,
 * unless the window is maximised. FakeWindowManager records each call it receives over the shared
 * messenger, so the test can count resize requests.
 */
#include "app/shared/widgets/window_edge_resizer.h"
#include "tests/support/fake_window_manager.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QMouseEvent>

namespace quillory {
namespace {

TEST(WindowEdgeResizerTest, EdgesWithinTheGripOfTheRootView) {
    const QSize size(1280, 800);
    struct Case {
        QPoint at;
        Qt::Edges edges;
    };
    // The left grip covers x 0 to 5, and x 6 is outside it. Points near two edges, such as (2,
    // 798), report both edges for a corner resize.
    const Case cases[] = {
        {{640, 400}, {}},
        {{0, 400}, Qt::LeftEdge},
        {{5, 400}, Qt::LeftEdge},
        {{6, 400}, {}},
        {{1279, 400}, Qt::RightEdge},
        {{640, 0}, Qt::TopEdge},
        {{640, 797}, Qt::BottomEdge},
        {{2, 798}, Qt::LeftEdge | Qt::BottomEdge},
        {{1277, 1}, Qt::RightEdge | Qt::TopEdge},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowEdgeResizer::edgesAt(c.at, size), c.edges) << c.at.x() << "," << c.at.y();
}

TEST(WindowEdgeResizerTest, APressAtAnEdgeHandsTheResizeToTheSystemUnlessMaximised) {
    engine::Messenger messenger;
    test::FakeWindowManager window(messenger);
    plugins::WindowManagerClient client(messenger);
    QWidget root;
    root.resize(400, 300);
    auto* page = new QWidget(&root);
    page->setGeometry(root.rect());
    // Only the root is passed in, yet presses are sent to the child page filling it. The resizer
    // therefore has to react to presses that land on descendants.
    new WindowEdgeResizer(&root, client);
    root.show();
    auto press = [&](QPoint at) {
        QMouseEvent event(QEvent::MouseButtonPress, at, page->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          Qt::LeftButton, {});
        return QApplication::sendEvent(page, &event);
    };

    press(QPoint(200, 150));
    press(QPoint(399, 150));
    ASSERT_TRUE(test::waitUntil([&] { return window.calls.contains("startSystemResize"); }));
    // The centre press is ignored and the press at x = 399, the right edge of a 400-wide root,
    // causes exactly one request.
    EXPECT_EQ(window.calls.count("startSystemResize"), 1);

    test::await(client.maximize());
    test::drainEvents();
    press(QPoint(399, 150));
    test::drainEvents();
    // Once maximised, the same edge press adds no further startSystemResize call.
    EXPECT_EQ(window.calls.count("startSystemResize"), 1);
}

}  // namespace
}  // namespace quillory
