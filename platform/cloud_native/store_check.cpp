#include "platform/cloud_native/store_check.h"

#include "platform/cloud_native/sqlite_database.h"

#include <QFile>
#include <QStringList>
#include <QUrl>

#include <sqlite3.h>

namespace quillory::cloud_native {
namespace {

// A read-only connection that leaves the shared-memory file alone ("readonly_shm") needs both log files
// to exist. The empty ones made for the check are removed again when the store is refused, so it is left
// as found; a store that passes keeps them, since the read-write connection that follows uses them (as
// may another start of the program at the same moment).
class LogFilePlaceholders {
public:
    explicit LogFilePlaceholders(const QString& storeFile) {
        for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")}) {
            QFile file(storeFile + suffix);
            if (!file.exists() && file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                made_ << file.fileName();
            }
        }
    }

    void removeMade() const {
        for (const QString& path : made_)
            QFile::remove(path);
    }

private:
    QStringList made_;
};

class ReadOnlyConnection {
public:
    explicit ReadOnlyConnection(const QString& storeFile) {
        const QByteArray uri =
            QUrl::fromLocalFile(storeFile).toString(QUrl::FullyEncoded).toUtf8() + "?mode=ro&readonly_shm=1";
        result_ = sqlite3_open_v2(uri.constData(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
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
    const LogFilePlaceholders placeholders(filePath);
    const auto [result, problem] = ReadOnlyConnection(filePath).quickCheck();
    if (result == SQLITE_OK)
        return;
    const StoreRefused::Reason reason = StoreRefused::reasonOf(result);
    if (reason != StoreRefused::Reason::InUse)
        placeholders.removeMade();
    throw StoreRefused(reason, filePath, problem);
}

}  // namespace quillory::cloud_native
