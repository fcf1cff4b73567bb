#include "tests/support/program_bundle.h"

#include <QProcess>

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
    EXPECT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

QString builtBundle() {
    return qEnvironmentVariable("QUILLORY_BUNDLE_DIR");
}

TEST(ProgramTest, EndsWithZeroAfterItsWindowIsClosed) {
    ProgramBundle bundle(builtBundle(), QStringLiteral(QUILLORY_PROBE_APP));
    bundle.environment().insert("QUILLORY_PROBE_CLOSE_WHEN_SHOWN", "1");
    bundle.environment().insert("QUILLORY_PROBE_ARGUMENTS_FILE", bundle.path("arguments.txt"));

    const Finished finished = run(bundle, {"first", "two words"});
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    EXPECT_TRUE(finished.output.contains("quillory-probe: shown"));

    // The application gets the arguments without the program itself.
    QFile arguments(bundle.path("arguments.txt"));
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(arguments.readAll(), "first\ntwo words");
}

TEST(ProgramTest, EndsWithOneNamingTheMissingApplicationLibrary) {
    ProgramBundle bundle(builtBundle(), std::nullopt);
    const Finished finished = run(bundle, {});
    EXPECT_EQ(finished.exitCode, 1);
    const QByteArray missing = QDir(bundle.path("bundle")).filePath("data/app.so").toUtf8();
    EXPECT_TRUE(finished.errors.contains(missing)) << finished.errors.toStdString();
    EXPECT_TRUE(finished.errors.contains("Failed to create view controller."))
        << finished.errors.toStdString();
    EXPECT_FALSE(finished.output.contains("quillory-probe"));
}

}  // namespace
}  // namespace quillory::test
