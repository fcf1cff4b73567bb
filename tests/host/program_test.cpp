/*
 * Runs the built program as its own process, from the bundle that QUILLORY_BUNDLE_DIR names, with
 * the probe library or none, and checks exit codes and output. run() starts one copy and blocks
 * until it ends. RunningProgram keeps a copy alive and gathers its streams bit by bit, so shown()
 * and errors() can be polled through within(). The single-copy tests depend on two texts: the
 * probe's "quillory-probe: shown" line once its window is drawn, and the running copy's "a later
 * start handed over" on its error stream.
 */
#include "tests/support/program_bundle.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <array>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace quillory::test {
namespace {

struct Finished {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs the real program, built into the bundle that CTest names.
Finished run(ProgramBundle& bundle, const QStringList& arguments) {
    QProcess program;
    program.setProcessEnvironment(bundle.environment());
    program.start(bundle.program(), arguments);
    // On a timeout the failure is recorded, but the streams are still read, so any output shows
    // with it.
    EXPECT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

QString builtBundle() {
    // Empty when the variable is unset.
    return qEnvironmentVariable("QUILLORY_BUNDLE_DIR");
}

TEST(ProgramTest, EndsWithZeroAfterItsWindowIsClosed) {
    ProgramBundle bundle(builtBundle(), QStringLiteral(QUILLORY_PROBE_APP));
    // The probe is told to close as soon as it is shown, so the program ends by itself, and to
    // write the arguments it receives to arguments.txt.
    bundle.environment().insert("QUILLORY_PROBE_CLOSE_WHEN_SHOWN", "1");
    bundle.environment().insert("QUILLORY_PROBE_ARGUMENTS_FILE", bundle.path("arguments.txt"));

    const Finished finished = run(bundle, {"first", "two words"});
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    EXPECT_TRUE(finished.output.contains("quillory-probe: shown"));

    // The application gets the arguments without the program itself.
    QFile arguments(bundle.path("arguments.txt"));
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    // One argument per line: "two words" stays a single argument despite its space, and the
    // program's own path is absent.
    EXPECT_EQ(arguments.readAll(), "first\ntwo words");
}

TEST(ProgramTest, EndsWithOneNamingTheMissingApplicationLibrary) {
    // Without a library the bundle has no data/app.so to load.
    ProgramBundle bundle(builtBundle(), std::nullopt);
    const Finished finished = run(bundle, {});
    EXPECT_EQ(finished.exitCode, 1);
    // The error must name the full missing path inside the bundle folder.
    const QByteArray missing = QDir(bundle.path("bundle")).filePath("data/app.so").toUtf8();
    EXPECT_TRUE(finished.errors.contains(missing)) << finished.errors.toStdString();
    EXPECT_TRUE(finished.errors.contains("Failed to create view controller."))
        << finished.errors.toStdString();
    EXPECT_FALSE(finished.output.contains("quillory-probe"));
}

// A copy of the program on a bundle's store that stays open until the test ends it.
class RunningProgram {
public:
    explicit RunningProgram(ProgramBundle& bundle) {
        process_.setProcessEnvironment(bundle.environment());
        process_.start(bundle.program(), {});
    }
    // Kills a copy that is still running, so no process outlives its test.
    ~RunningProgram() { end(); }

    QProcess& process() { return process_; }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // Its window has been drawn (the probe application's word for it).
    bool shown() {
        // Each read returns only what arrived since the last one; keeping it all in output_ lets a
        // line split across reads, or read by an earlier call, still count.
        output_ += process_.readAllStandardOutput();
        return output_.contains("quillory-probe: shown");
    }
    QByteArray errors() {
        errors_ += process_.readAllStandardError();
        return errors_;
    }
    void end() {
        if (!running())
            return;
        // kill does not rely on the program agreeing to quit; the wait reaps the process before
        // the QProcess goes away.
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
    QByteArray output_;
    QByteArray errors_;
};

// Returns true as soon as the condition holds and false once the time is up; qWait keeps events
// flowing so QProcess can deliver output between checks.
bool within(int milliseconds, const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.hasExpired(milliseconds))
            return false;
        QTest::qWait(20);
    }
    return true;
}

TEST(ProgramTest, ASecondStartHandsOverToTheRunningCopyAndEndsWithZero) {
    ProgramBundle bundle(builtBundle(), QStringLiteral(QUILLORY_PROBE_APP));
    RunningProgram first(bundle);
    // The first copy must have drawn its window before the second starts, so this is a hand-over
    // and not a race.
    ASSERT_TRUE(within(60000, [&] { return first.shown(); })) << first.errors().toStdString();

    const Finished second = run(bundle, {});
    EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
    EXPECT_FALSE(second.output.contains("quillory-probe")) << "the second start opened a window";
    // The report may come after the second copy has already ended, hence the wait.
    EXPECT_TRUE(within(10000, [&] { return first.errors().contains("a later start handed over"); }));
    EXPECT_TRUE(first.running());
}

// Found by a probe: two starts at the same moment sometimes refused both. The store's lock decides which
// one runs; the other hands over and ends with 0, every time.
TEST(ProgramTest, SimultaneousStartsAlwaysLeaveExactlyOneRunning) {
    ProgramBundle bundle(builtBundle(), QStringLiteral(QUILLORY_PROBE_APP));
    // Twenty rounds, since which copy wins can differ from round to round.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::array<std::unique_ptr<RunningProgram>, 2> starts{std::make_unique<RunningProgram>(bundle),
                                                              std::make_unique<RunningProgram>(bundle)};
        ASSERT_TRUE(within(60000,
                           [&] {
                               // Waits for one copy to have ended and the other to have drawn its
                               // window, in either order.
                               return (!starts[0]->running() && starts[1]->shown()) ||
                                      (!starts[1]->running() && starts[0]->shown());
                           }))
            << starts[0]->errors().toStdString() << starts[1]->errors().toStdString();
        // Which copy ended is read from running() after the wait; the array order says nothing
        // about the winner.
        RunningProgram& ended = starts[0]->running() ? *starts[1] : *starts[0];
        RunningProgram& kept = starts[0]->running() ? *starts[0] : *starts[1];
        EXPECT_EQ(ended.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(ended.process().exitCode(), 0) << ended.errors().toStdString();
        // The copy that handed over never drew a window.
        EXPECT_FALSE(ended.shown());
        EXPECT_TRUE(within(10000, [&] { return kept.errors().contains("a later start handed over"); }));
        EXPECT_TRUE(kept.running());
        kept.end();
    }
}

}  // namespace
}  // namespace quillory::test
