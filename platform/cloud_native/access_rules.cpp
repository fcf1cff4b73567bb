/*
 * Checks for a signed-in user, then that the path lies under users/{uid}, then blocks writes by
 * the demo account, returning the first refusal.
 */
#include "platform/cloud_native/access_rules.h"

namespace quillory::cloud_native {

std::optional<QString> accessDenial(const std::optional<Account>& user, const QString& demoUid,
                                    const QString& path, Access access) {
    if (!user)
        return QStringLiteral("Nobody is signed in.");
    const QString root = QStringLiteral("users/") + user->uid;
    // The slash keeps uid "abc" out of users/abcd while still allowing users/abc itself.
    if (path != root && !path.startsWith(root + QLatin1Char('/'))) {
        return QStringLiteral("Only the signed-in user's own data can be reached.");
    }
    if (access == Access::Write && user->uid == demoUid)
        return QStringLiteral("The demo account's data is read-only.");
    return std::nullopt;
}

}  // namespace quillory::cloud_native
