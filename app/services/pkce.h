#pragma once

#include <QString>

namespace quillory {

// The proof key of an OAuth authorization-code exchange (method S256) and its random state.
class Pkce {
public:
    // 64 secure random bytes as base64url without padding (86 characters).
    static QString generateCodeVerifier();
    // SHA-256 of the verifier as base64url without padding (43 characters).
    static QString computeS256Challenge(const QString& verifier);
    // `bytes` secure random bytes as base64url without padding (16 bytes give 22 characters).
    static QString generateRandom(int bytes = 16);
};

}  // namespace quillory
