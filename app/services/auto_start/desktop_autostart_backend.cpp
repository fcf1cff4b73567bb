/*
 * Switches start at log-in on and off through an XDG desktop entry file. Whether the file exists
 * is the whole state, and enabling writes it with the program path quoted as the entry's Exec
 * line. Failures are thrown as AutoStartException with the system's error text.
 */
#include "app/services/auto_start/desktop_autostart_backend.h"

#include "platform/core/file_error_text.h"
#include "platform/core/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

namespace quillory {
namespace {

// The path as the one argument of an Exec line. Inside the quotes ", `, $ and \ take a backslash; as Exec
// is a string value, whose own escapes are undone before the quoting, each backslash is then doubled.
QString execArgument(const QString& path) {
    // First escapes for the Exec quoting rules. Then the whole string is escaped again as a string
    // value. For example, /a b/$x becomes "/a b/\$x" and is then written "/a b/\\$x".
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    // Every backslash is doubled, both the ones added above and any in the path, because the
    // string-value escapes are undone before the quoting is read.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    // A literal % is doubled so it is not read as a field code.
    quoted.replace(u'%', QStringLiteral("%%"));
    return quoted;
}

}  // namespace

// Builds the path from the user's generic config location, so the entry applies to the current
// user only.
QString DesktopAutostartBackend::entryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/quillory.desktop");
}

QByteArray DesktopAutostartBackend::entryContents(const QString& programPath) {
    // The Exec value is the program path alone, with no arguments.
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Quillory\nExec=%1\nTerminal=false\n")
        .arg(execArgument(programPath))
        .toUtf8();
}

QCoro::Task<bool> DesktopAutostartBackend::isEnabled() {
    // Only the file's presence is checked, not its contents.
    co_return QFileInfo::exists(entryPath());
}

QCoro::Task<> DesktopAutostartBackend::enable(QString programPath) {
    const QString path = entryPath();
    // errno is cleared first, so the text used when mkpath fails reflects that failure and not an
    // earlier one.
    errno = 0;
    // The parent folder is created first; the write runs only if mkpath succeeds. A returned value
    // from either branch is the failure's text.
    const std::optional<QString> failure = QDir().mkpath(QFileInfo(path).absolutePath())
                                               ? writeWholeFile(path, entryContents(programPath))
                                               : fileErrorText(errno);
    if (failure) {
        throw AutoStartException("reg-add-failed",
                                 QStringLiteral("자동 실행 등록에 실패했어요 (%1)").arg(*failure));
    }
    co_return;
}

QCoro::Task<> DesktopAutostartBackend::disable() {
    QFile file(entryPath());
    // Cleared first, so the error text describes the failed removal.
    errno = 0;
    // A missing file counts as already off, so disabling twice does not throw.
    if (file.exists() && !file.remove()) {
        throw AutoStartException(
            "reg-delete-failed",
            QStringLiteral("자동 실행 해제에 실패했어요 (%1)").arg(fileErrorText(errno)));
    }
    co_return;
}

}  // namespace quillory
