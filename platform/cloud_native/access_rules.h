#pragma once

#include "platform/cloud_native/account.h"

#include <QString>

#include <optional>

namespace quillory::cloud_native {

enum class Access { Read, Write };

// The service's rules: a signed-in user reads and writes only below users/{own uid}; nobody signed in
// reaches nothing; the demo account reads its own data and writes nothing. `path` is a document's or
// a queried collection's path. Returns why access is refused, or none.
std::optional<QString> accessDenial(const std::optional<Account>& user, const QString& demoUid,
                                    const QString& path, Access access);

}  // namespace quillory::cloud_native
