#pragma once

#include <QString>

namespace quillory::cloud_native {

// Argon2id password hashes (the parameters travel inside the hash text).
class PasswordHasher {
public:
    // Interactive is the shipped cost; Minimal keeps tests fast and is never used by the program.
    enum class Cost { Interactive, Minimal };

    explicit PasswordHasher(Cost cost = Cost::Interactive);
    QString hash(const QString& password) const;
    bool verify(const QString& hash, const QString& password) const;

private:
    Cost cost_;
};

}  // namespace quillory::cloud_native
