#include "app/features/home/widgets/drawer_gesture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace quillory {
namespace {

TEST(DrawerGestureTest, DragsCountOnlyFromTheEdgeOrAnOpenDrawer) {
    DrawerGesture gesture;
    EXPECT_FALSE(gesture.dragStart(30));
    EXPECT_FALSE(gesture.isDragging());
    EXPECT_TRUE(gesture.dragStart(10));
    gesture.dragUpdate(140);
    EXPECT_DOUBLE_EQ(gesture.value(), 0.5);
    gesture.dragUpdate(1000);
    EXPECT_DOUBLE_EQ(gesture.value(), 1);  // kept within 0 .. 1
    gesture.dragEnd(0);

    // Once partly open, a drag may start anywhere.
    EXPECT_TRUE(gesture.dragStart(250));
}

TEST(DrawerGestureTest, ReleaseOpensPastTheMiddleOrOnAFastRightwardFling) {
    struct Case {
        double moved;
        double velocity;
        bool opens;
    };
    const Case cases[] = {
        {168, 0, true},     // past the middle, at rest
        {168, -10, false},  // past the middle but moving back
        {112, 0, false},    // short of the middle
        {28, 301, true},    // a fling
        {28, 300, false},   // not quite a fling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        DrawerGesture gesture;
        QSignalSpy opened(&gesture, &DrawerGesture::openRequested);
        QSignalSpy closed(&gesture, &DrawerGesture::closeRequested);
        ASSERT_TRUE(gesture.dragStart(10));
        gesture.dragUpdate(c.moved);
        gesture.dragEnd(c.velocity);
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0);
        EXPECT_EQ(closed.size(), c.opens ? 0 : 1);
        EXPECT_FALSE(gesture.isDragging());
    }
}

}  // namespace
}  // namespace quillory
