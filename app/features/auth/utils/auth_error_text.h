#pragma once

#include <QString>

namespace quillory {

namespace cloud {
class AuthError;
}

// The Korean text each page shows for a failure of the account service, by the service's code.
// A code a page does not know shows the page's prefix and the service's message (or the code).
namespace auth_error_text {

QString signIn(const cloud::AuthError& error);
QString signUp(const cloud::AuthError& error);
QString passwordReset(const cloud::AuthError& error);

}  // namespace auth_error_text

}  // namespace quillory
