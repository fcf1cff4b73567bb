/*
 * Renders the shell in both dark and light themes at a wide 1280×800 and a narrow 600×800 size.
 * Each picture is saved as a PNG named by theme and width, e.g. shell-dark-1280.png.
 */
#include "app/core/theme/app_theme.h"
#include "app/features/home/widgets/shell_body.h"
#include "platform/ui/fonts.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QDir>

namespace quillory {
namespace {

// Pictures of the shell for people to look at (not compared): set QUILLORY_SCREENSHOT_DIR to write them.
TEST(ShellScreenshots, BothThemesWideAndNarrow) {
    const QString folder = qEnvironmentVariable("QUILLORY_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    // Loads the bundled fonts first so the pictures use them.
    ui::loadFontFolder(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/fonts"));
    for (const bool dark : {true, false}) {
        for (const QSize size : {QSize(1280, 800), QSize(600, 800)}) {
            QWidget root;
            // The theme goes on the root, which fills its own background, so the grab shows the
            // theme colour behind the body.
            ui::applyTheme(&root, dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
            root.setAutoFillBackground(true);
            auto* body = new ShellBody(&root);
            body->setLeftCollapsed(false);
            body->setLocation(QStringLiteral("/calendar"));
            root.resize(size);
            body->resize(size);
            root.show();
            test::drainEvents();
            // Gives the shell's width changes time to settle before the grab.
            QTest::qWait(300);
            const QString name =
                QStringLiteral("%1/shell-%2-%3.png").arg(folder, dark ? "dark" : "light").arg(size.width());
            EXPECT_TRUE(root.grab().save(name));
        }
    }
}

}  // namespace
}  // namespace quillory
