/*
 * Guards the per-user store folder. prepareStoreFile creates and restricts the folder, then
 * refuses a store that is missing or empty while traces of earlier use remain. markOpened, called
 * after the store opens, leaves the marker that becomes such a trace. Both restrict every file
 * directly in the folder, so files made between the two calls are covered too.
 */
#include "platform/cloud_native/store_folder.h"

#include "platform/cloud_native/sqlite_database.h"
#include "platform/core/owner_only.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillory::cloud_native {

StoreFolder::StoreFolder(QString path, QString preferencesFile)
    : path_(std::move(path)), preferencesFile_(std::move(preferencesFile)) {}

QString StoreFolder::storeFile() const {
    return QDir(path_).filePath(storeFileName());
}

QString StoreFolder::sessionFile() const {
    return QDir(path_).filePath(QStringLiteral("session.json"));
}

QString StoreFolder::prepareStoreFile() const {
    if (!QDir().mkpath(path_)) {
        throw StoreRefused(StoreRefused::Reason::Unusable, storeFile(),
                           QStringLiteral("the data folder %1 cannot be created").arg(path_));
    }
    restrictToOwner(path_);
    tightenFiles();

    const QFileInfo store(storeFile());
    // A non-empty store passes without looking at traces. Only a missing or zero-length store
    // needs the check, and with no traces at all it is a first start.
    if (!store.exists() || store.size() == 0) {
        if (const QStringList traces = tracesOfUse(); !traces.isEmpty()) {
            throw StoreRefused(StoreRefused::Reason::Lost, storeFile(),
                               QStringLiteral("the store file is %1, although %2 show that it was in use")
                                   .arg(store.exists() ? QStringLiteral("empty") : QStringLiteral("missing"),
                                        traces.join(QStringLiteral(", "))));
        }
    }
    return storeFile();
}

QStringList StoreFolder::tracesOfUse() const {
    QStringList traces;
    for (const QString& path :
         {QDir(path_).filePath(markerFileName()), sessionFile(), storeFile() + "-wal"}) {
        if (QFileInfo::exists(path))
            traces << path;
    }
    // size() of a missing file is 0, so the preferences count only when they exist and hold
    // something.
    if (QFileInfo(preferencesFile_).size() > 0)
        traces << preferencesFile_;
    return traces;
}

void StoreFolder::markOpened() const {
    QFile marker(QDir(path_).filePath(markerFileName()));
    if (!marker.exists()) {
        const bool written =
            marker.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
            marker.write(
                QStringLiteral("The program's store was made in this folder on %1. Should %2 ever be "
                               "missing or empty, the program refuses to start on a new one.\n")
                    .arg(QDateTime::currentDateTime().toString(Qt::ISODate), storeFileName())
                    .toUtf8()) > 0;
        if (!written)
            qWarning("The store's marker %s cannot be written.", qPrintable(marker.fileName()));
    }
    tightenFiles();
}

void StoreFolder::tightenFiles() const {
    const QDir folder(path_);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        restrictToOwner(folder.filePath(name));
}

}  // namespace quillory::cloud_native
