#pragma once

#include <QString>
#include <QStringList>

namespace quillory::cloud_native {

// The per-user folder that holds the store file, its log files, the session and a marker left once a
// store has been made here. Only its owner may read it: on Linux the folder is made 0700 and its files
// 0600 whatever the umask, and an older, looser folder is tightened at start. (On Windows the per-user
// application data folder already is private to its user.)
class StoreFolder {
public:
    // `preferencesFile`: the program's preferences, which exist only after it has run with a store.
    StoreFolder(QString path, QString preferencesFile);

    static QString storeFileName() { return QStringLiteral("store.sqlite3"); }
    static QString markerFileName() { return QStringLiteral("store.marker"); }
    QString storeFile() const;
    QString sessionFile() const;

    // Makes the folder and tightens it, then refuses a store that was lost: missing or empty although
    // a session, the marker, the store's log or the preferences show that it was in use. A true first
    // start passes. Returns the store file's path; throws StoreRefused (Unusable, Lost).
    QString prepareStoreFile() const;
    // After the store has opened: leaves the marker and makes every file of the folder owner-only.
    void markOpened() const;

private:
    QStringList tracesOfUse() const;
    void tightenFiles() const;

    QString path_;
    QString preferencesFile_;
};

}  // namespace quillory::cloud_native
