/*
 * Checks the screen-info plug-in through its client over the messenger. Each answer is compared
 * with what QGuiApplication reports for the primary screen and for the pointer's position.
 */
#include "platform/plugins/clients/screen_info_client.h"
#include "platform/plugins/screen_info/screen_info_plugin.h"
#include "tests/platform/plugins/plugin_host.h"
#include "tests/support/wait.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace quillory::plugins {
namespace {

class ScreenInfoTest : public PluginHostTest {
protected:
    ScreenInfoTest() { ScreenInfoPluginRegisterWithRegistrar(registrar("ScreenInfoPlugin")); }

    ScreenInfoClient screens{messenger};
};

TEST_F(ScreenInfoTest, ListsTheDisplaysWithGeometryAndScale) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QList<Display> displays = test::await(screens.displays());
    // There must be exactly one entry per screen Qt knows about.
    ASSERT_EQ(displays.size(), QGuiApplication::screens().size());
    // The primary screen is expected first in the list.
    const Display& first = displays.first();
    EXPECT_EQ(first.id, primary->name());
    EXPECT_EQ(first.geometry, primary->geometry());
    EXPECT_EQ(first.visibleArea, primary->availableGeometry());
    EXPECT_DOUBLE_EQ(first.scaleFactor, primary->devicePixelRatio());
    EXPECT_TRUE(first.primary);
}

TEST_F(ScreenInfoTest, FindsTheDisplayUnderThePointer) {
    const QRect geometry = QGuiApplication::primaryScreen()->geometry();
    QCursor::setPos(geometry.center());
    const auto pointed = test::await(screens.displayUnderPointer());
    ASSERT_TRUE(pointed.has_value());
    EXPECT_EQ(pointed->geometry, geometry);

    // A point 5000 pixels past the primary screen's corner is expected to be on no display, so the
    // answer is empty instead of falling back to the primary.
    QCursor::setPos(geometry.bottomRight() + QPoint(5000, 5000));
    EXPECT_FALSE(test::await(screens.displayUnderPointer()).has_value());
}

}  // namespace
}  // namespace quillory::plugins
