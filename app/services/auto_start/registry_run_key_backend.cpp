/*
 * Reads and changes the per-user Run key by running the system's reg tool, one process per call.
 * runReg starts the tool, awaits its end through ProcessEnd and returns its exit code and output.
 * Each backend method builds the arguments, runs it and turns the exit code into a result or an
 * AutoStartException.
 */
#include "app/services/auto_start/registry_run_key_backend.h"

#include "app/services/auto_start/process_end.h"

#include <QProcess>

#include <stdexcept>

namespace quillory {
namespace {

struct RegResult {
    // Starts at -1, but runReg only returns a result after a normal exit, which replaces it.
    int exitCode = -1;
    QString standardOutput;
    QString standardError;
};

// Runs `reg` once and waits for it; throws when the tool cannot be run at all.
QCoro::Task<RegResult> runReg(QStringList arguments) {
    QProcess process;
    // The arguments go to the process directly, with no shell, so the path with its quotes is
    // passed as one argument.
    process.start(QStringLiteral("reg"), arguments);
    ProcessEnd end{process};
    // A start that already failed makes await_ready true, so the coroutine does not suspend.
    co_await end;
    // UnknownError is QProcess's value when nothing went wrong, so any other error, or a crash,
    // means the tool's result cannot be used.
    if (process.error() != QProcess::UnknownError || process.exitStatus() != QProcess::NormalExit) {
        throw std::runtime_error(process.errorString().toStdString());
    }
    // reg writes in the system's local encoding, hence the 8-bit decoding.
    co_return RegResult{process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                        QString::fromLocal8Bit(process.readAllStandardError())};
}

bool saysValueIsMissing(const RegResult& result) {
    // The error and output are joined and lower-cased, so a phrase is found in either stream
    // whatever its case.
    const QString text = (result.standardError + result.standardOutput).toLower();
    // The phrases cover English and Korean messages for a value that does not exist.
    for (const char* phrase : {"unable to find", "not find", "찾을 수 없", "찾지 못"}) {
        if (text.contains(QString::fromUtf8(phrase)))
            return true;
    }
    return false;
}

}  // namespace

QStringList RegistryRunKeyBackend::queryArguments() {
    return {QStringLiteral("query"), runKey, QStringLiteral("/v"), valueName};
}

QStringList RegistryRunKeyBackend::addArguments(const QString& programPath) {
    // Quoted, so that a path with spaces starts this program and not a prefix of its path.
    return {QStringLiteral("add"), runKey,
            QStringLiteral("/v"),  valueName,
            QStringLiteral("/t"),  QStringLiteral("REG_SZ"),
            QStringLiteral("/d"),  u'"' + programPath + u'"',
            QStringLiteral("/f")};
}

QStringList RegistryRunKeyBackend::deleteArguments() {
    // /f deletes without asking for confirmation, which a process with no console could not give.
    return {QStringLiteral("delete"), runKey, QStringLiteral("/v"), valueName, QStringLiteral("/f")};
}

QCoro::Task<bool> RegistryRunKeyBackend::isEnabled() {
    auto query = runReg(queryArguments());
    const RegResult result = co_await query;
    // A query succeeds only when the value exists, so exit code 0 means on.
    co_return result.exitCode == 0;
}

QCoro::Task<> RegistryRunKeyBackend::enable(QString programPath) {
    auto add = runReg(addArguments(programPath));
    const RegResult result = co_await add;
    // Any non-zero exit is reported with the tool's error text.
    if (result.exitCode != 0) {
        throw AutoStartException(
            "reg-add-failed", QStringLiteral("자동 실행 등록에 실패했어요 (%1)").arg(result.standardError));
    }
}

QCoro::Task<> RegistryRunKeyBackend::disable() {
    auto remove = runReg(deleteArguments());
    const RegResult result = co_await remove;
    // A value that is already missing counts as success, so disabling when already off does not
    // throw.
    if (result.exitCode == 0 || saysValueIsMissing(result))
        co_return;
    throw AutoStartException("reg-delete-failed",
                             QStringLiteral("자동 실행 해제에 실패했어요 (%1)").arg(result.standardError));
}

}  // namespace quillory
