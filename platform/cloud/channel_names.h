#pragma once

#include <QString>

// The engine channels between the application's cloud clients and their native halves.
namespace quillory::cloud::channels {

inline const QString kCore = QStringLiteral("quillory/cloud/core");
inline const QString kDatabase = QStringLiteral("quillory/cloud/database");
inline const QString kSnapshots = QStringLiteral("quillory/cloud/database/snapshots");
inline const QString kAuth = QStringLiteral("quillory/cloud/auth");
inline const QString kAuthState = QStringLiteral("quillory/cloud/auth/state");

}  // namespace quillory::cloud::channels
