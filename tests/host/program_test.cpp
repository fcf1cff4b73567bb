#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Finished {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs the real program from a copy of the built bundle in a temporary folder.
class ProgramTest : public quillory::test::TempFolderTest {
protected:
    // The program and its libraries, with `app` (if any) as data/app.so.
    QString makeBundle(std::optional<QString> app) {
        const QString built = qEnvironmentVariable("QUILLORY_BUNDLE_DIR");
        const QString bundle = path("bundle");
        EXPECT_TRUE(QDir().mkpath(bundle + "/data"));
        // A copy, not a link: the program finds data/ and lib/ next to its own real path.
        EXPECT_TRUE(QFile::copy(built + "/quillory", bundle + "/quillory"));
        EXPECT_TRUE(QFile::link(built + "/lib", bundle + "/lib"));
        if (app) {
            EXPECT_TRUE(QFile::link(*app, bundle + "/data/app.so"));
        }
        return bundle;
    }

    Finished run(const QString& bundle, const QStringList& arguments,
                 const QProcessEnvironment& environment) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(bundle + "/quillory", arguments);
        EXPECT_TRUE(program.waitForFinished(60000)) << "the program did not end";
        return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
    }
};

TEST_F(ProgramTest, EndsWithZeroAfterItsWindowIsClosed) {
    const QString bundle = makeBundle(QStringLiteral(QUILLORY_PROBE_APP));
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLORY_PROBE_CLOSE_WHEN_SHOWN", "1");
    environment.insert("QUILLORY_PROBE_ARGUMENTS_FILE", path("arguments.txt"));

    const Finished finished = run(bundle, {"first", "two words"}, environment);
    EXPECT_EQ(finished.exitCode, 0) << finished.errors.toStdString();
    EXPECT_TRUE(finished.output.contains("quillory-probe: shown"));

    // The application gets the arguments without the program itself.
    QFile arguments(path("arguments.txt"));
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(arguments.readAll(), "first\ntwo words");
}

TEST_F(ProgramTest, EndsWithOneNamingTheMissingApplicationLibrary) {
    const QString bundle = makeBundle(std::nullopt);
    const Finished finished = run(bundle, {}, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(finished.exitCode, 1);
    EXPECT_TRUE(finished.errors.contains(QDir(bundle).filePath("data/app.so").toUtf8()))
        << finished.errors.toStdString();
    EXPECT_TRUE(finished.errors.contains("Failed to create view controller."))
        << finished.errors.toStdString();
    EXPECT_FALSE(finished.output.contains("quillory-probe"));
}

}  // namespace
