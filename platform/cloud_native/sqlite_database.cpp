/*
 * Wraps the SQLite C API. SqliteDatabase opens the store's file under an exclusive lock with a WAL
 * journal. SqliteStatement prepares, binds, steps and reads a single statement. SqliteTransaction
 * brackets writes in BEGIN and COMMIT and rolls back otherwise. Each failure becomes a
 * StorageError that carries SQLite's code; failures while opening become a StoreRefused, whose
 * reason reasonOf derives from that code.
 */
#include "platform/cloud_native/sqlite_database.h"

#include "platform/cloud_native/store_check.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace quillory::cloud_native {
namespace {

QString lastError(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

}  // namespace

StoreRefused::StoreRefused(Reason reason, QString filePath, QString detail)
    : StorageError(QStringLiteral("The data file %1 cannot be opened (%2). It has been left as it is.")
                       .arg(filePath, detail)),
      reason_(reason),
      filePath_(std::move(filePath)),
      detail_(std::move(detail)) {}

StoreRefused::Reason StoreRefused::reasonOf(int sqliteCode) {
    // The low byte is the primary code, so an extended code such as SQLITE_BUSY_SNAPSHOT maps to
    // InUse just as SQLITE_BUSY does.
    switch (sqliteCode & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Reason::InUse;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return Reason::Damaged;
        default:
            return Reason::Unusable;
    }
}

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : db_(db) {
    // SQLITE_PREPARE_PERSISTENT tells SQLite that the statement is kept and reused, through reset,
    // for many runs.
    if (const int result = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
        result != SQLITE_OK) {
        throw StorageError(lastError(db), result);
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::bind(int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is freed when
    // bind returns.
    sqlite3_bind_text(statement_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bind(int index, const QByteArray& value) {
    sqlite3_bind_blob(statement_, index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bind(int index, qint64 value) {
    sqlite3_bind_int64(statement_, index, value);
}

void SqliteStatement::bindNull(int index) {
    sqlite3_bind_null(statement_, index);
}

bool SqliteStatement::step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    throw StorageError(lastError(db_), result);
}

void SqliteStatement::reset() {
    // reset alone keeps earlier bindings; clearing them makes any parameter left unbound NULL on
    // the next run.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

QString SqliteStatement::text(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // The length is taken after the text call, so embedded NUL bytes survive; a NULL column gives
    // an empty string.
    return QString::fromUtf8(data, sqlite3_column_bytes(statement_, column));
}

QByteArray SqliteStatement::blob(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return QByteArray(data, sqlite3_column_bytes(statement_, column));
}

qint64 SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

SqliteDatabase::SqliteDatabase(const QString& filePath) : filePath_(filePath) {
    if (QFileInfo::exists(filePath))
        checkStoreFile(filePath);
    const QByteArray path = filePath.toUtf8();
    const int opened =
        sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
        if (opened != SQLITE_OK)
            throw StorageError(db_ ? lastError(db_) : QStringLiteral("out of memory"), opened);
        // A first read before the exclusive mode, so the write-ahead log keeps its shared-memory index
        // and is cleaned up at close.
        execute("SELECT count(*) FROM sqlite_schema");
        execute("PRAGMA locking_mode = EXCLUSIVE");
        execute("PRAGMA journal_mode = WAL");
        execute("PRAGMA synchronous = NORMAL");
        // Takes the exclusive lock now, so a second program on this file is refused at start.
        execute("BEGIN IMMEDIATE");
        execute("COMMIT");
    } catch (const StorageError& error) {
        // Closing must not copy the log into the file: what is there stays for a recovery tool.
        if (db_)
            sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // sqlite3_close accepts a null handle, so this also covers an open that returned no
        // connection.
        sqlite3_close(db_);
        db_ = nullptr;
        // The StorageError's code picks the reason: SQLITE_BUSY from BEGIN IMMEDIATE while another
        // program holds the lock becomes InUse.
        throw StoreRefused(StoreRefused::reasonOf(error.sqliteCode()), filePath,
                           QString::fromUtf8(error.what()));
    }
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(db_);
}

void SqliteDatabase::execute(const char* sql) {
    char* message = nullptr;
    if (const int result = sqlite3_exec(db_, sql, nullptr, nullptr, &message); result != SQLITE_OK) {
        // sqlite3_exec's own message is preferred. SQLite allocated it, so it is released with
        // sqlite3_free.
        const QString text = message ? QString::fromUtf8(message) : lastError(db_);
        sqlite3_free(message);
        throw StorageError(text, result);
    }
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& database) : database_(database) {
    database_.execute("BEGIN");
}

SqliteTransaction::~SqliteTransaction() {
    if (!done_)
        sqlite3_exec(database_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::commit() {
    database_.execute("COMMIT");
    // done_ is set only after COMMIT succeeds, so if COMMIT throws, the destructor still rolls
    // back.
    done_ = true;
}

}  // namespace quillory::cloud_native
