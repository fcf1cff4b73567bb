/*
 * Keeps accounts in one SQLite table through four statements that the constructor prepares once
 * and every call reuses: three lookups that share one column list, and one insert-or-replace. Each
 * lookup binds its key, steps once and builds an Account from the row in the column order of
 * kColumns. A save binds every field and turns empty optional fields into NULL. Each call holds a
 * StatementReset on the statement it uses.
 */
#include "platform/cloud_native/account_table.h"

#include "platform/cloud_native/sqlite_database.h"

namespace quillory::cloud_native {
namespace {

// findOne reads columns 0 to 7 and save binds parameters 1 to 8 in this order, so a change here
// must move all three together.
constexpr auto kColumns =
    "uid, email, display_name, photo_url, provider, password_hash, google_subject, disabled";

// Builds the lookup for one column; for example, selectBy("email") gives "SELECT uid, email, ...,
// disabled FROM accounts WHERE email = ?". The column name is spliced into the SQL, so only the
// fixed names used in this file are passed.
QByteArray selectBy(const char* column) {
    return QByteArray("SELECT ") + kColumns + " FROM accounts WHERE " + column + " = ?";
}

// An empty value goes in as NULL. The email and google_subject columns are UNIQUE, and SQLite lets
// many rows hold NULL in a UNIQUE column, so accounts without an e-mail or a Google subject do not
// clash.
void bindOptional(SqliteStatement& statement, int index, const QString& value) {
    if (value.isEmpty()) {
        statement.bindNull(index);
    } else {
        statement.bind(index, value);
    }
}

}  // namespace

AccountTable::AccountTable(SqliteDatabase& database) : database_(database) {
    // The table has to exist before the statements below are prepared against it.
    database_.execute(
        "CREATE TABLE IF NOT EXISTS accounts ("
        " uid TEXT PRIMARY KEY, email TEXT UNIQUE, display_name TEXT NOT NULL, photo_url TEXT NOT NULL,"
        " provider TEXT NOT NULL, password_hash TEXT, google_subject TEXT UNIQUE, disabled INTEGER NOT "
        "NULL)");
    byUid_ = std::make_unique<SqliteStatement>(database_.handle(), selectBy("uid").constData());
    byEmail_ = std::make_unique<SqliteStatement>(database_.handle(), selectBy("email").constData());
    bySubject_ =
        std::make_unique<SqliteStatement>(database_.handle(), selectBy("google_subject").constData());
    save_ = std::make_unique<SqliteStatement>(
        database_.handle(),
        (QByteArray("INSERT OR REPLACE INTO accounts (") + kColumns + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .constData());
}

AccountTable::~AccountTable() = default;

std::optional<Account> AccountTable::findOne(SqliteStatement& statement, const QString& key) {
    const StatementReset reset(statement);
    statement.bind(1, key);
    // uid is the primary key and email and google_subject are UNIQUE, so at most one row can
    // match. No row means there is no account with that key.
    if (!statement.step())
        return std::nullopt;
    return Account{statement.text(0), statement.text(1), statement.text(2), statement.text(3),
                   statement.text(4), statement.text(5), statement.text(6), statement.integer(7) != 0};
}

std::optional<Account> AccountTable::findByUid(const QString& uid) {
    return findOne(*byUid_, uid);
}

std::optional<Account> AccountTable::findByEmail(const QString& email) {
    // An empty e-mail is never looked up: save stores it as NULL, and "= ?" never matches NULL.
    if (email.isEmpty())
        return std::nullopt;
    return findOne(*byEmail_, email);
}

std::optional<Account> AccountTable::findByGoogleSubject(const QString& subject) {
    return findOne(*bySubject_, subject);
}

void AccountTable::save(const Account& account) {
    const StatementReset reset(*save_);
    save_->bind(1, account.uid);
    bindOptional(*save_, 2, account.email);
    save_->bind(3, account.displayName);
    save_->bind(4, account.photoUrl);
    save_->bind(5, account.providerId);
    bindOptional(*save_, 6, account.passwordHash);
    bindOptional(*save_, 7, account.googleSubject);
    // disabled is stored as 0 or 1, and findOne reads any non-zero value as true.
    save_->bind(8, qint64(account.disabled ? 1 : 0));
    // With INSERT OR REPLACE, a conflict on any UNIQUE column, and not only on uid, removes the
    // conflicting row before the new row goes in.
    save_->step();
}

}  // namespace quillory::cloud_native
