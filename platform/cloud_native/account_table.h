#pragma once

#include "platform/cloud_native/account.h"

#include <memory>
#include <optional>

namespace quillory::cloud_native {

class SqliteDatabase;
class SqliteStatement;

// The accounts, in the store's file beside the documents.
class AccountTable {
public:
    explicit AccountTable(SqliteDatabase& database);
    ~AccountTable();

    std::optional<Account> findByUid(const QString& uid);
    std::optional<Account> findByEmail(const QString& email);
    std::optional<Account> findByGoogleSubject(const QString& subject);
    // Inserts or replaces the account with its uid.
    void save(const Account& account);

private:
    std::optional<Account> findOne(SqliteStatement& statement, const QString& key);

    SqliteDatabase& database_;
    std::unique_ptr<SqliteStatement> byUid_;
    std::unique_ptr<SqliteStatement> byEmail_;
    std::unique_ptr<SqliteStatement> bySubject_;
    std::unique_ptr<SqliteStatement> save_;
};

}  // namespace quillory::cloud_native
