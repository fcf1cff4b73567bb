#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace quillory::cloud_native {

// A failure of the database file, with SQLite's result code when it gave one (0 otherwise).
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const QString& message, int sqliteCode = 0)
        : std::runtime_error(message.toStdString()), sqliteCode_(sqliteCode) {}
    int sqliteCode() const { return sqliteCode_; }

private:
    int sqliteCode_;
};

// The store was not opened. Its file and the log files beside it are left exactly as they were found.
class StoreRefused : public StorageError {
public:
    enum class Reason {
        Damaged,   // not a store, or it fails its integrity check
        Lost,      // empty or missing although this folder was in use
        InUse,     // another program holds the store's lock
        Unusable,  // it cannot be opened or created (permissions, a full disk, ...)
    };

    StoreRefused(Reason reason, QString filePath, QString detail);
    // The reason a failure with this SQLite result code gives.
    static Reason reasonOf(int sqliteCode);
    Reason reason() const { return reason_; }
    const QString& filePath() const { return filePath_; }
    // What went wrong, in the database's own words.
    const QString& detail() const { return detail_; }

private:
    Reason reason_;
    QString filePath_;
    QString detail_;
};

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Indices start at 1, as in SQL.
    void bind(int index, const QString& value);
    void bind(int index, const QByteArray& value);
    void bind(int index, qint64 value);
    void bindNull(int index);
    // True while a row is ready; throws StorageError on failure.
    bool step();
    // Ready for the next binding and run.
    void reset();

    QString text(int column) const;
    QByteArray blob(int column) const;
    qint64 integer(int column) const;
    bool isNull(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// Makes a statement ready for its next run when the scope ends, also on an exception.
class StatementReset {
public:
    explicit StatementReset(SqliteStatement& statement) : statement_(statement) {}
    ~StatementReset() { statement_.reset(); }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    SqliteStatement& statement_;
};

// One connection to the store's file, with an exclusive lock so that a second program on the same file
// is refused at start (StoreRefused::Reason::InUse). WAL journal with normal synchronisation: a commit
// survives any crash of the program and the file is never damaged by a power cut, which may only lose the
// commits since the last checkpoint. (Synchronising every commit would add a disk flush of several
// milliseconds to each write before any live listener hears of it.)
class SqliteDatabase {
public:
    // Opens or creates the file. An existing file is checked first through a read-only connection, so a
    // damaged store is refused without a byte of it or of its log files changed. Throws StoreRefused.
    explicit SqliteDatabase(const QString& filePath);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void execute(const char* sql);
    sqlite3* handle() const { return db_; }
    const QString& filePath() const { return filePath_; }

private:
    QString filePath_;
    sqlite3* db_ = nullptr;
};

// Runs a write transaction; rolls back unless committed.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& database);
    ~SqliteTransaction();
    void commit();

private:
    SqliteDatabase& database_;
    bool done_ = false;
};

}  // namespace quillory::cloud_native
