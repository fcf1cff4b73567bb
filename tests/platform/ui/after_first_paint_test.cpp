/*
 * Checks that afterFirstPaint runs its callback once after the widget's first paint, not before a
 * paint and not for a widget deleted before painting. It also checks that a font folder load
 * registers only files matching its filters, both directly and on a worker.
 */
#include "platform/ui/after_first_paint.h"
#include "platform/ui/fonts.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/wait.h"

#include <QFontDatabase>

namespace quillory::ui {
namespace {

using AfterFirstPaintTest = test::WindowFixture;

TEST_F(AfterFirstPaintTest, RunsOnceAfterTheFirstPaintAndNotBefore) {
    // No parent and not shown, so it cannot be painted yet.
    auto* later = new QWidget;
    int runs = 0;
    afterFirstPaint(later, [&] { ++runs; });
    test::drainEvents();
    EXPECT_EQ(runs, 0) << "ran before the widget was painted";

    later->setParent(page);
    later->resize(40, 40);
    later->show();
    ASSERT_TRUE(test::waitUntil([&] { return runs == 1; }));
    // A second paint does not run the callback again.
    later->repaint();
    test::drainEvents();
    EXPECT_EQ(runs, 1);
}

TEST_F(AfterFirstPaintTest, NothingRunsForAWidgetGoneBeforeItsPaint) {
    bool ran = false;
    auto* gone = new QWidget(page);
    afterFirstPaint(gone, [&] { ran = true; });
    delete gone;
    test::drainEvents();
    EXPECT_FALSE(ran);
}

TEST(LoadFontFolderTest, LoadsOnlyTheFilesItsFiltersName) {
    const QString folder = QStringLiteral(QUILLORY_SOURCE_DIR "/assets/fonts");
    // Returns the count of font files loaded: one match for this filter, none for an unknown name.
    EXPECT_EQ(loadFontFolder(folder, {QStringLiteral("Jua-*")}), 1);
    EXPECT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Jua")));
    EXPECT_EQ(loadFontFolder(folder, {QStringLiteral("NoSuchFont-*")}), 0);
}

TEST(LoadFontFolderTest, OnAWorkerTheFamiliesAreThereOnceItsFutureIsDone) {
    QFuture<int> loading = loadFontFolderOnWorker(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/fonts"),
                                                  {QStringLiteral("GowunDodum-*")});
    // The families are registered once the future finishes; its result is the loaded count.
    loading.waitForFinished();
    EXPECT_EQ(loading.result(), 1);
    EXPECT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Gowun Dodum")));
}

}  // namespace
}  // namespace quillory::ui
