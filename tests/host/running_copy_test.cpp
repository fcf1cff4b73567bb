/*
 * Checks that a later start of the program can reach a copy already running on the same store and
 * make it show itself, and that a minimised window comes back to the front. Each test builds a
 * RunningCopy from the store path and spies on its showRequested signal. It then calls askToShow
 * from a separate thread while this thread's event loop runs. On systems other than Windows, a
 * socket file that is bound but not served stands for a crashed copy, and a new RunningCopy on the
 * same store is expected to listen anyway.
 */
#include "host/running_copy.h"
#include "host/window_base.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace quillory::host {
namespace {

using namespace std::chrono_literals;

class RunningCopyTest : public test::TempFolderTest {
protected:
    QString storeFile() const { return path("store.sqlite3"); }

    // Asks as a later start does, from its own thread, while this thread's loop lets the copy answer.
    bool askFromALaterStart() {
        // done is atomic because the later thread writes it while waitUntil polls it here;
        // answered is a plain bool and is read only after join, which orders its write before the
        // read.
        std::atomic<bool> done = false;
        bool answered = false;
        std::thread later([&] {
            answered = RunningCopy::askToShow(storeFile(), 3s);
            done = true;
        });
        // The 10-second wait outlasts askToShow's 3-second limit, so join normally returns at
        // once.
        test::waitUntil([&] { return done.load(); }, 10000);
        later.join();
        return answered;
    }
};

TEST_F(RunningCopyTest, ALaterStartReachesTheRunningCopyWhichShowsItself) {
    RunningCopy running(storeFile());
    ASSERT_TRUE(running.isListening());
    QSignalSpy shown(&running, &RunningCopy::showRequested);
    EXPECT_TRUE(askFromALaterStart());
    EXPECT_EQ(shown.count(), 1);
}

// With no RunningCopy alive, askToShow is expected to give up and return false within its 3
// seconds.
TEST_F(RunningCopyTest, NobodyAnswersWhenNoCopyRuns) {
    EXPECT_FALSE(askFromALaterStart());
}

#ifndef Q_OS_WIN
// A copy that crashed leaves its socket file behind; the next holder of the store's lock takes it over.
TEST_F(RunningCopyTest, ASocketLeftByACrashedCopyIsReplaced) {
    const QByteArray socketPath = QFile::encodeName(RunningCopy::socketName(storeFile()));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a fixed array; the strict less-than leaves room for the terminating zero byte
    // that the zero-initialised address already holds.
    ASSERT_LT(size_t(socketPath.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    const int left = socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket file; closing it without listen or unlink leaves the file on disk
    // with nobody accepting.
    ASSERT_EQ(bind(left, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(left);
    ASSERT_TRUE(QFile::exists(QFile::decodeName(socketPath)));

    RunningCopy next(storeFile());
    EXPECT_TRUE(next.isListening());
    QSignalSpy shown(&next, &RunningCopy::showRequested);
    EXPECT_TRUE(askFromALaterStart());
    EXPECT_EQ(shown.count(), 1);
}
#endif

TEST(WindowBaseFrontTest, BringingToFrontRestoresAMinimisedWindow) {
    WindowBase window;
    ASSERT_TRUE(window.openWindow("quillory", QPoint(10, 10), QSize(320, 240)));
    window.showNormal();
    window.window()->showMinimized();
    ASSERT_TRUE(test::waitUntil([&] { return window.window()->isMinimized(); }));
    window.bringToFront();
    EXPECT_TRUE(test::waitUntil([&] { return !window.window()->isMinimized(); }));
    EXPECT_TRUE(window.window()->isVisible());
}

}  // namespace
}  // namespace quillory::host
