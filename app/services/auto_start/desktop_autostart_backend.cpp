#include "app/services/auto_start/desktop_autostart_backend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace quillory {
namespace {

QString quotedExecArgument(const QString& path) {
    QString escaped;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    escaped.replace(QStringLiteral("%"), QStringLiteral("%%"));
    return u'"' + escaped + u'"';
}

}  // namespace

QString DesktopAutostartBackend::entryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/quillory.desktop");
}

QByteArray DesktopAutostartBackend::entryContents(const QString& programPath) {
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Quillory\nExec=%1\nTerminal=false\n")
        .arg(quotedExecArgument(programPath))
        .toUtf8();
}

QCoro::Task<bool> DesktopAutostartBackend::isEnabled() {
    co_return QFileInfo::exists(entryPath());
}

QCoro::Task<> DesktopAutostartBackend::enable(QString programPath) {
    const QString path = entryPath();
    QSaveFile file(path);
    const bool written = QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
                         file.write(entryContents(programPath)) >= 0 && file.commit();
    if (!written) {
        throw AutoStartException("reg-add-failed",
                                 QStringLiteral("자동 실행 등록에 실패했어요 (%1)").arg(file.errorString()));
    }
    co_return;
}

QCoro::Task<> DesktopAutostartBackend::disable() {
    QFile file(entryPath());
    if (file.exists() && !file.remove()) {
        throw AutoStartException("reg-delete-failed",
                                 QStringLiteral("자동 실행 해제에 실패했어요 (%1)").arg(file.errorString()));
    }
    co_return;
}

}  // namespace quillory
