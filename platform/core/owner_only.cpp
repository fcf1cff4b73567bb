/*
 * Grants read and write to the owner alone, adds the execute bit only when the path is a folder,
 * and logs a warning when the system refuses the change.
 */
#include "platform/core/owner_only.h"

#include <QFile>
#include <QFileInfo>

namespace quillory {

void restrictToOwner(const QString& path) {
#ifndef Q_OS_WIN
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (QFileInfo(path).isDir())
        permissions |= QFileDevice::ExeOwner;
    if (!QFile::setPermissions(path, permissions))
        qWarning("Only its owner should read %s, but its permissions cannot be changed.", qPrintable(path));
#else
    Q_UNUSED(path)
#endif
}

}  // namespace quillory
