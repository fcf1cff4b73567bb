#pragma once

#include "platform/router/location.h"

#include <QString>

#include <optional>

namespace quillory {

// The sign-in state as the redirect sees it.
enum class SignInStatus {
    Loading,    // still loading (also while reloading): nothing is redirected
    SignedIn,   // the value, or the value kept from before, is a user
    SignedOut,  // no user, or an error without a value from before
};

// Where the application sends an address by sign-in state and teacher mode; none to stay.
std::optional<QString> appRedirect(const router::Location& location, SignInStatus signIn,
                                   bool specialistTeacher);

}  // namespace quillory
