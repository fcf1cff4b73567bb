/*
 * Tests AutoStartService with its two backends. The registry backend runs through a fake reg
 * script put first on PATH, which records its arguments and answers with a chosen exit code and
 * output. The desktop backend writes an autostart entry under XDG_CONFIG_HOME. The tests check the
 * exact argument lists and how exit codes and tool output map to results, exception codes and
 * Korean user messages. They also cover a missing tool, awaiting a process that never started, and
 * how the Exec line escapes a path.
 */
#include "app/services/auto_start_service.h"
#include "app/services/auto_start/desktop_autostart_backend.h"
#include "app/services/auto_start/process_end.h"
#include "app/services/auto_start/registry_run_key_backend.h"

#include "tests/support/isolated_settings.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillory {
namespace {

using test::await;

// A stand-in `reg` placed first on PATH: it records its arguments, prints what the test asks
// and exits with the test's code.
class FakeRegTool {
public:
    // PATH is saved before anything changes, so the destructor can put it back.
    FakeRegTool() : oldPath_(qgetenv("PATH")) {
        const QString script = dir_.filePath("reg");
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The script writes each argument on its own line to the log file, prints the chosen
        // stdout and stderr without a trailing newline, and exits with FAKE_REG_EXIT, or 0 when
        // that is unset.
        file.write(
            "#!/bin/sh\n"
            "printf '%s\\n' \"$@\" > \"$FAKE_REG_LOG\"\n"
            "printf '%s' \"$FAKE_REG_STDOUT\"\n"
            "printf '%s' \"$FAKE_REG_STDERR\" >&2\n"
            "exit \"${FAKE_REG_EXIT:-0}\"\n");
        file.close();
        // The execute bit lets a PATH lookup of plain "reg" run the script; the colon-joined PATH
        // below follows Unix conventions.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", dir_.path().toUtf8() + ":" + oldPath_);
        qputenv("FAKE_REG_LOG", dir_.filePath("args").toUtf8());
        // Starts as success with no output until a test calls answer.
        answer(0);
    }
    ~FakeRegTool() {
        qputenv("PATH", oldPath_);
        // Clears the answers so later tests in the same process see none of them.
        for (const char* name : {"FAKE_REG_LOG", "FAKE_REG_STDOUT", "FAKE_REG_STDERR", "FAKE_REG_EXIT"}) {
            qunsetenv(name);
        }
    }

    void answer(int exitCode, const QString& standardError = {}, const QString& standardOutput = {}) {
        // The script reads these variables on each run, so answer can change behaviour between
        // calls on one service.
        qputenv("FAKE_REG_EXIT", QByteArray::number(exitCode));
        qputenv("FAKE_REG_STDERR", standardError.toUtf8());
        qputenv("FAKE_REG_STDOUT", standardOutput.toUtf8());
    }

    QStringList lastArguments() const {
        QFile file(dir_.filePath("args"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // One argument per line; for example the add call yields nine items.
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

// The path contains a space, so the add call must quote it.
const QString programPath = QStringLiteral("C:\\Program Files\\Quillory\\quillory.exe");

AutoStartService regService() {
    return AutoStartService(std::make_unique<RegistryRunKeyBackend>(), programPath);
}

// What a switch failed with; a test failure (and an empty exception) when it did not fail.
AutoStartException failureOf(QCoro::Task<> task) {
    // Any exception other than AutoStartException escapes to the test instead of being returned.
    try {
        await(std::move(task));
    } catch (const AutoStartException& error) {
        return error;
    }
    ADD_FAILURE() << "the switch did not fail";
    return AutoStartException({}, {});
}

TEST(AutoStartRegistry, PassesTheExactArgumentListsWithTheQuotedProgramPath) {
    FakeRegTool reg;
    auto service = regService();
    const QString runKey = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

    // With the default exit code 0, a query counts as enabled.
    EXPECT_TRUE(await(service.isEnabled()));
    EXPECT_EQ(reg.lastArguments(), (QStringList{"query", runKey, "/v", "Quillory"}));

    // The add call writes a REG_SZ holding the quoted path, and /f overwrites without prompting.
    await(service.enable());
    EXPECT_EQ(reg.lastArguments(), (QStringList{"add", runKey, "/v", "Quillory", "/t", "REG_SZ", "/d",
                                                '"' + programPath + '"', "/f"}));
    await(service.enable());  // a second switch-on overwrites

    await(service.disable());
    EXPECT_EQ(reg.lastArguments(), (QStringList{"delete", runKey, "/v", "Quillory", "/f"}));
}

TEST(AutoStartRegistry, QueryReadsOffOnAnyFailure) {
    FakeRegTool reg;
    // A nonzero exit from query means off, not an error.
    reg.answer(1, "ERROR: The system was unable to find the specified registry key or value.");
    auto service = regService();
    EXPECT_FALSE(await(service.isEnabled()));
}

TEST(AutoStartRegistry, SwitchingOffAMissingValueSucceedsInEitherLanguage) {
    FakeRegTool reg;
    auto service = regService();
    // The not-found message may arrive on stderr or stdout and in more than one wording; each one
    // counts as already switched off.
    for (const auto& [standardError, standardOutput] : std::initializer_list<std::pair<QString, QString>>{
             {"ERROR: The system was unable to find the specified registry key or value.", ""},
             {"", "오류: 지정한 레지스트리 키 또는 값을 찾을 수 없습니다."},
             {"오류: 레지스트리 키를 찾지 못했습니다.", ""}}) {
        reg.answer(1, standardError, standardOutput);
        EXPECT_NO_THROW(await(service.disable()))
            << standardError.toStdString() << standardOutput.toStdString();
    }
}

TEST(AutoStartRegistry, FailuresCarryTheirCodeAndTheToolsError) {
    FakeRegTool reg;
    auto service = regService();
    // Exit code 5 with text on both streams: only the stderr text appears in the user message.
    reg.answer(5, "ERROR: Access is denied.", "some output");

    const AutoStartException on = failureOf(service.enable());
    EXPECT_EQ(on.code(), "reg-add-failed");
    EXPECT_EQ(on.userMessage(), QString::fromUtf8("자동 실행 등록에 실패했어요 (ERROR: Access is denied.)"));

    const AutoStartException off = failureOf(service.disable());
    EXPECT_EQ(off.code(), "reg-delete-failed");
    EXPECT_EQ(off.userMessage(), QString::fromUtf8("자동 실행 해제에 실패했어요 (ERROR: Access is denied.)"));
    // what() prefixes the user message with the class name and code.
    EXPECT_EQ(QString::fromUtf8(off.what()), "AutoStartException(reg-delete-failed): " + off.userMessage());
}

TEST(AutoStartRegistry, WithoutTheToolTheSwitchIsOffAndTurningOnFails) {
    const QByteArray oldPath = qgetenv("PATH");
    QTemporaryDir empty;
    // PATH holds only an empty folder, so reg cannot be started at all.
    qputenv("PATH", empty.path().toUtf8());
    auto service = regService();
    // A tool that cannot start reads as off, while switching on or off throws with a different
    // message prefix than an exit-code failure, followed by the error detail.
    EXPECT_FALSE(await(service.isEnabled()));

    const AutoStartException on = failureOf(service.enable());
    EXPECT_EQ(on.code(), "reg-add-failed");
    EXPECT_TRUE(on.userMessage().startsWith(QString::fromUtf8("자동 실행 등록 중 오류: "))) << on.what();

    const AutoStartException off = failureOf(service.disable());
    EXPECT_EQ(off.code(), "reg-delete-failed");
    EXPECT_TRUE(off.userMessage().startsWith(QString::fromUtf8("자동 실행 해제 중 오류: "))) << off.what();
    qputenv("PATH", oldPath);
}

// Wraps ProcessEnd in a coroutine so it can be awaited with a timeout.
QCoro::Task<> endOf(QProcess* process) {
    ProcessEnd end{*process};
    co_await end;
}

// Where the system cannot start a program at all, start() itself reports it, before anything awaits.
TEST(AutoStartRegistry, AProcessThatFailedToStartAtOnceIsNotWaitedFor) {
    QProcess process;
    // An empty program fails inside start(), leaving the process NotRunning before ProcessEnd
    // exists; the await must still finish within 2000 ms.
    process.start(QString());
    ASSERT_EQ(process.state(), QProcess::NotRunning);
    EXPECT_NO_THROW(await(endOf(&process), 2000));
}

TEST(AutoStartDesktop, WritesAndRemovesTheAutostartEntry) {
    QTemporaryDir config;
    // Records whether the variable was set at all, so it can be unset afterwards rather than set
    // to an empty value.
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // The path has a space and a dollar sign to exercise quoting and escaping.
    AutoStartService service(std::make_unique<DesktopAutostartBackend>(), "/opt/My Apps/quil$ory");

    EXPECT_FALSE(await(service.isEnabled()));
    await(service.enable());
    EXPECT_TRUE(await(service.isEnabled()));
    QFile entry(config.filePath("autostart/quillory.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // The file must hold the quoted path with two backslashes before the dollar sign, and the line
    // must end right after the closing quote.
    EXPECT_TRUE(entry.readAll().contains(R"(Exec="/opt/My Apps/quil\\$ory")"
                                         "\n"));
    entry.close();

    await(service.disable());
    EXPECT_FALSE(await(service.isEnabled()));
    // Switching off an entry that is already gone does not throw.
    EXPECT_NO_THROW(await(service.disable()));
    if (hadConfig) {
        qputenv("XDG_CONFIG_HOME", oldConfig);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

// A folder that refuses new files (as /sys does, even to root) is named in Korean.
TEST(AutoStartDesktop, AnUnwritableConfigFolderSaysWhyInKorean) {
    // ScopedEnv restores the variable when it goes out of scope. The desktop backend reports the
    // same reg-add-failed code as the registry backend.
    const test::ScopedEnv config("XDG_CONFIG_HOME", "/sys/quillory-config");
    AutoStartService service(std::make_unique<DesktopAutostartBackend>(), "/opt/quillory");
    const AutoStartException on = failureOf(service.enable());
    EXPECT_EQ(on.code(), "reg-add-failed");
    EXPECT_EQ(on.userMessage(), "자동 실행 등록에 실패했어요 (이 폴더에 저장할 권한이 없어요)");
}

// The Exec value is unescaped as a string first (\\ to \), then as a quoted argument (\$ to $).
TEST(AutoStartDesktop, ExecLineKeepsEveryCharacterOfThePath) {
    // Each of a double quote, a backtick and a dollar sign gets two backslashes, a backslash
    // becomes four, and a percent sign is doubled.
    for (const auto& [path, exec] : std::initializer_list<std::pair<QString, QByteArray>>{
             {"/opt/My Apps/quillory", R"(Exec="/opt/My Apps/quillory")"},
             {"/opt/quil$ory", R"(Exec="/opt/quil\\$ory")"},
             {"/opt/a\"b`c", R"(Exec="/opt/a\\"b\\`c")"},
             {"/opt/back\\slash", R"(Exec="/opt/back\\\\slash")"},
             {"/opt/100%", R"(Exec="/opt/100%%")"}}) {
        // entryContents is static, so the text is checked without writing a file, and the trailing
        // newline ensures nothing follows the closing quote.
        EXPECT_TRUE(DesktopAutostartBackend::entryContents(path).contains(exec + '\n'))
            << path.toStdString() << "\n"
            << DesktopAutostartBackend::entryContents(path).toStdString();
    }
}

}  // namespace
}  // namespace quillory
