/*
 * Counts wrong passwords per email. An email is locked once it has five failures and the last one
 * was less than 300 s ago.
 */
#include "platform/cloud_native/sign_in_throttle.h"

namespace quillory::cloud_native {

bool SignInThrottle::isLocked(const QString& email, const QDateTime& now) const {
    const auto it = failures_.constFind(email);
    // With the fifth failure at 12:00:00, the email is locked at 12:04:59 and free again at
    // 12:05:00.
    return it != failures_.cend() && it->count >= kMaxFailures && it->last.secsTo(now) < kLockoutSecs;
}

void SignInThrottle::recordFailure(const QString& email, const QDateTime& now) {
    Failures& failures = failures_[email];
    // Failures older than the lock-out no longer count.
    if (failures.last.isValid() && failures.last.secsTo(now) >= kLockoutSecs)
        failures.count = 0;
    ++failures.count;
    failures.last = now;
}

}  // namespace quillory::cloud_native
