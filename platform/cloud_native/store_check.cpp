#include "platform/cloud_native/store_check.h"

#include "platform/cloud_native/sqlite_database.h"
#include "platform/core/owner_only.h"

#include <QFile>
#include <QStringList>
#include <QUrl>

#include <sqlite3.h>

#include <optional>

namespace quillory::cloud_native {
namespace {

// The log files beside the store as the check found them. A read-only connection needs both to exist: a
// missing one is made empty for the check. The connection rebuilds the shared-memory index from the log
// (a connection that left it alone could not read past a log without valid frames, such as one a kill
// during start-up leaves), so its bytes are kept to be put back. A store that passes keeps what the check
// made, since the read-write connection that follows uses it (as may another start of the program at the
// same moment).
class LogFilesAsFound {
public:
    explicit LogFilesAsFound(const QString& storeFile) : sharedMemoryFile_(storeFile + "-shm") {
        if (QFile found(sharedMemoryFile_); found.open(QIODevice::ReadOnly))
            sharedMemory_ = found.readAll();
        for (const QString& path : {storeFile + "-wal", sharedMemoryFile_}) {
            QFile file(path);
            if (!file.exists() && file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                restrictToOwner(path);
                made_ << path;
            }
        }
    }

    void restore() const {
        for (const QString& path : made_)
            QFile::remove(path);
        if (!sharedMemory_)
            return;
        QFile file(sharedMemoryFile_);
        if (!file.open(QIODevice::ReadWrite) || file.readAll() == *sharedMemory_)
            return;
        if (!file.seek(0) || file.write(*sharedMemory_) != sharedMemory_->size() ||
            !file.resize(sharedMemory_->size())) {
            qWarning("The store's index %s could not be put back as it was.", qPrintable(sharedMemoryFile_));
        }
    }

private:
    QString sharedMemoryFile_;
    std::optional<QByteArray> sharedMemory_;
    QStringList made_;
};

class ReadOnlyConnection {
public:
    explicit ReadOnlyConnection(const QString& storeFile) {
        const QByteArray uri =
            QUrl::fromLocalFile(storeFile).toString(QUrl::FullyEncoded).toUtf8() + "?mode=ro";
        result_ = sqlite3_open_v2(uri.constData(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        // The log stays as found: nothing is copied from it into the file when the connection closes.
        if (db_)
            sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    ~ReadOnlyConnection() { sqlite3_close(db_); }
    ReadOnlyConnection(const ReadOnlyConnection&) = delete;
    ReadOnlyConnection& operator=(const ReadOnlyConnection&) = delete;

    // SQLite's result code and, when it is not SQLITE_OK, why.
    std::pair<int, QString> quickCheck() {
        if (result_ != SQLITE_OK)
            return {result_, lastError()};
        sqlite3_stmt* statement = nullptr;
        int result = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &statement, nullptr);
        if (result == SQLITE_OK)
            result = sqlite3_step(statement);
        std::pair<int, QString> outcome{SQLITE_OK, {}};
        if (result != SQLITE_ROW) {
            outcome = {sqlite3_extended_errcode(db_), lastError()};
        } else if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                   qstrcmp(text, "ok") != 0) {
            outcome = {SQLITE_CORRUPT, QStringLiteral("the file is damaged: ") + QString::fromUtf8(text)};
        }
        sqlite3_finalize(statement);
        return outcome;
    }

private:
    QString lastError() const {
        return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
    }

    sqlite3* db_ = nullptr;
    int result_ = SQLITE_OK;
};

}  // namespace

void checkStoreFile(const QString& filePath) {
    const LogFilesAsFound logFiles(filePath);
    const auto [result, problem] = ReadOnlyConnection(filePath).quickCheck();
    if (result == SQLITE_OK)
        return;
    const StoreRefused::Reason reason = StoreRefused::reasonOf(result);
    // In use, the log files are another program's: they were not touched, and stay so.
    if (reason != StoreRefused::Reason::InUse)
        logFiles.restore();
    throw StoreRefused(reason, filePath, problem);
}

}  // namespace quillory::cloud_native
