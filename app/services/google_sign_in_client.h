#pragma once

#include <QCoroTask>
#include <QStringList>

namespace quillory {

// The platform's own Google sign-in client (standard sign-in, scopes "email" and "profile"). The desktop
// platform has none: it never holds a signed-in account, and signing it out does nothing.
class GoogleSignInClient {
public:
    explicit GoogleSignInClient(QStringList scopes = {QStringLiteral("email"), QStringLiteral("profile")})
        : scopes_(std::move(scopes)) {}

    const QStringList& scopes() const { return scopes_; }
    QCoro::Task<bool> isSignedIn() const { co_return false; }
    QCoro::Task<> signOut() const { co_return; }

private:
    QStringList scopes_;
};

}  // namespace quillory
