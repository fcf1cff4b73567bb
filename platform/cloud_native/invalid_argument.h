#pragma once

#include "platform/cloud/values.h"

#include <QString>

namespace quillory::cloud_native {

// Refuses a malformed request from the channel as the client library would.
[[noreturn]] inline void invalid(const QString& message) {
    throw cloud::CloudError(QStringLiteral("invalid-argument"), message);
}

}  // namespace quillory::cloud_native
