/*
 * Wraps libsodium's Argon2id password hashing. The constructor starts the library, hash produces
 * self-describing hash text at the chosen cost, and verify checks a password against such text.
 */
#include "platform/cloud_native/password_hasher.h"

#include <sodium.h>

#include <stdexcept>

namespace quillory::cloud_native {

PasswordHasher::PasswordHasher(Cost cost) : cost_(cost) {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

QString PasswordHasher::hash(const QString& password) const {
    const QByteArray utf8 = password.toUtf8();
    const bool minimal = cost_ == Cost::Minimal;
    char out[crypto_pwhash_STRBYTES];
    // A non-zero result means the hash could not be computed, normally because the memory limit
    // could not be allocated.
    if (crypto_pwhash_str_alg(out, utf8.constData(), quint64(utf8.size()),
                              minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    return QString::fromLatin1(out);
}

bool PasswordHasher::verify(const QString& hash, const QString& password) const {
    const QByteArray hashText = hash.toLatin1();
    const QByteArray utf8 = password.toUtf8();
    // An empty hash is refused before libsodium sees it. The cost is read from the hash text
    // itself, so hashes made at either cost verify.
    return !hash.isEmpty() &&
           crypto_pwhash_str_verify(hashText.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

}  // namespace quillory::cloud_native
