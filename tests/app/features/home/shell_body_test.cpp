/*
 * Drives a real ShellBody through resizes, flag changes, clicks and synthetic mouse drags. It
 * checks sidebar target widths, page geometry, the strip shown at narrow widths, and the drawer
 * that takes the left sidebar's place when narrow. The fixture answers leftToggleRequested by
 * flipping a local flag and feeding it back through setLeftCollapsed, so tests can see when
 * opening or closing the drawer asks for the left flag to change. Animated results are awaited
 * with waitUntil rather than read at once.
 */
#include "app/features/home/widgets/shell_body.h"
#include "app/features/home/widgets/drawer_overlay.h"
#include "app/shared/widgets/left_sidebar.h"
#include "app/shared/widgets/sidebar_entry.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace quillory {
namespace {

// A shell body whose left flag answers its toggle requests, the way the shell's provider does.
class ShellBodyTest : public ::testing::Test {
protected:
    // Starts collapsed to match leftCollapsed, so the first toggle request opens the left side.
    void SetUp() override {
        body.setLeftCollapsed(true);
        QObject::connect(&body, &ShellBody::leftToggleRequested, &body, [this] {
            leftCollapsed = !leftCollapsed;
            body.setLeftCollapsed(leftCollapsed);
        });
        // A plain page lets the tests read its geometry and check that it stays the same widget.
        body.setPage(new QWidget);
        body.setLocation(QStringLiteral("/calendar"));
        body.show();
    }

    void resize(int width) {
        body.resize(width, 700);
        test::drainEvents();
    }

    // Sends the event to the deepest child under the point, as a real click would, or to the body
    // if there is none. The position is converted through global coordinates so it ends up local
    // to that child.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QWidget* target = body.childAt(at.toPoint());
        if (!target)
            target = &body;
        const QPointF global = body.mapToGlobal(at);
        QMouseEvent event(type, target->mapFromGlobal(global), global, Qt::LeftButton, buttons, {});
        QApplication::sendEvent(target, &event);
    }

    // A drag that comes to rest before it is released (no fling).
    void drag(double fromX, double toX) {
        mouse(QEvent::MouseButtonPress, {fromX, 300}, Qt::LeftButton);
        // Moves in 20-pixel steps that stop short of toX; the move after the pause lands exactly
        // on toX.
        for (double x = fromX; x < toX; x += 20)
            mouse(QEvent::MouseMove, {x, 300}, Qt::LeftButton);
        // Pausing before the last move and the release makes the release count as at rest, so only
        // the position decides.
        QTest::qWait(150);
        mouse(QEvent::MouseMove, {toX, 300}, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, {toX, 300}, Qt::NoButton);
    }

    ShellBody body;
    bool leftCollapsed = true;
};

TEST_F(ShellBodyTest, DesktopWidthsFollowTheFlagsAndTheRoute) {
    // 601 is the first desktop width. Its scale of 0.72 gives 56 × 0.72 = 40.32 for the collapsed
    // left side and 240 × 0.72 = 172.8 for the right.
    resize(601);
    EXPECT_FALSE(body.shellLayout().narrow);
    EXPECT_NEAR(body.leftTargetWidth(), 40.32, 1e-9);
    EXPECT_NEAR(body.rightTargetWidth(), 172.8, 1e-9);
    EXPECT_FALSE(body.isRightExpandButtonShown());

    body.setRightCollapsed(true);
    EXPECT_EQ(body.rightTargetWidth(), 0);
    EXPECT_TRUE(body.isRightExpandButtonShown());
    body.setRightHidden(true);  // a page without a right sidebar offers nothing to expand
    EXPECT_FALSE(body.isRightExpandButtonShown());

    // Expanded is 200 × 0.72 = 144. The page slides to x 144 once the left panel has grown.
    body.setLeftCollapsed(false);
    EXPECT_NEAR(body.leftTargetWidth(), 144, 1e-9);
    EXPECT_TRUE(test::waitUntil([&] { return body.page()->x() == 144; }));
}

TEST_F(ShellBodyTest, NarrowBodyHasNoSidePanelsAndAStripAboveMostPages) {
    // At 600 the layout is narrow: there are no side panels, and a 44-pixel strip sits above the
    // page, which gets the remaining 656 of the 700 height.
    resize(600);
    EXPECT_TRUE(body.shellLayout().narrow);
    EXPECT_EQ(body.leftTargetWidth(), 0);
    EXPECT_EQ(body.rightTargetWidth(), 0);
    EXPECT_EQ(body.page()->geometry(), QRect(0, 44, 600, 656));
    // /dashboard is shown without the strip, so its page covers the whole body.
    body.setLocation(QStringLiteral("/dashboard"));
    EXPECT_EQ(body.page()->geometry(), QRect(0, 0, 600, 700));
}

TEST_F(ShellBodyTest, WideningHidesAnOpenDrawerAndShowsTheMenuExpanded) {
    resize(500);
    // The menu button is found by its tooltip; the first button found is only a fallback.
    auto* menuButton = body.findChild<QAbstractButton*>();
    for (auto* button : body.findChildren<QAbstractButton*>()) {
        if (button->toolTip() == QStringLiteral("메뉴 열기"))
            menuButton = button;
    }
    menuButton->click();
    EXPECT_FALSE(leftCollapsed);  // opening cleared the flag
    ASSERT_TRUE(test::waitUntil([&] { return body.drawerGesture().value() == 1; }));

    // Widening closes the drawer at once, with no animation to wait for. The desktop sidebar shows
    // expanded because opening left the flag cleared.
    resize(1000);
    EXPECT_EQ(body.drawerGesture().value(), 0);
    EXPECT_FALSE(body.drawer()->isVisible());
    EXPECT_FALSE(body.sidebar()->isCollapsed());
}

TEST_F(ShellBodyTest, ChoosingAnEntryInTheDrawerNavigatesAndClosesIt) {
    resize(500);
    QSignalSpy navigated(&body, &ShellBody::navigateRequested);
    // A rested drag from the 10-pixel edge to 220 is past the middle, so the drawer opens.
    drag(10, 220);
    ASSERT_TRUE(test::waitUntil([&] { return body.drawerGesture().value() == 1; }));
    EXPECT_FALSE(leftCollapsed);

    for (SidebarEntry* entry : body.drawer()->sidebar()->findChildren<SidebarEntry*>()) {
        if (entry->path() == QStringLiteral("/settings"))
            entry->click();
    }
    // Choosing an entry emits navigateRequested with its path and toggles the left flag back to
    // collapsed while the drawer closes.
    ASSERT_EQ(navigated.size(), 1);
    EXPECT_EQ(navigated.first().first().toString(), QStringLiteral("/settings"));
    EXPECT_TRUE(leftCollapsed);
    EXPECT_TRUE(test::waitUntil([&] { return body.drawerGesture().value() == 0; }));
}

TEST_F(ShellBodyTest, OnlyDragsFromTheLeftEdgeOpenTheDrawer) {
    resize(500);
    // A drag that starts at x 30 is outside the edge zone and leaves the drawer shut.
    drag(30, 250);
    test::drainEvents();
    EXPECT_EQ(body.drawerGesture().value(), 0);

    drag(10, 60);  // released short of the middle
    EXPECT_TRUE(test::waitUntil([&] { return body.drawerGesture().value() == 0; }));
    EXPECT_TRUE(leftCollapsed);  // closing put the flag back

    QWidget* page = body.page();
    mouse(QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton);  // plain presses still reach the page
    mouse(QEvent::MouseButtonRelease, {300, 300}, Qt::NoButton);
    // The press and release did not swap the page widget.
    EXPECT_EQ(body.page(), page);
}

// In specialist mode the sidebar holds seven relabelled entries, while the ordinary list has
// eleven.
TEST_F(ShellBodyTest, ASpecialistSeesSevenEntriesRelabelled) {
    body.setSpecialist(true);
    QStringList labels;
    for (SidebarEntry* entry : body.sidebar()->findChildren<SidebarEntry*>())
        labels << entry->text();
    EXPECT_EQ(labels, (QStringList{"대시보드", "캘린더", "전담설정", "전담 수업일지", "전담 평가", "업무일지",
                                   "설정"}));
    EXPECT_EQ(LeftSidebar::itemsFor(false).size(), 11);
}

}  // namespace
}  // namespace quillory
