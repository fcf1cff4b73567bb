#pragma once

#include "platform/cloud/values.h"
#include "platform/cloud_native/document_path.h"

#include <QVariantMap>

#include <optional>

namespace quillory::cloud_native {

struct WriteOperation {
    enum class Kind { Set, Merge, Update, Delete };
    Kind kind = Kind::Set;
    DocumentPath path;
    // Fields to set or merge; for an update, dotted field paths to their new values.
    QVariantMap data;
};

// The document after one write; none when it does not exist afterwards. Field-value markers are resolved:
// server timestamps become commitTime. Throws CloudError "not-found" for an update of a missing document,
// "invalid-argument" for a marker where it has no meaning.
//
// Merge: nested maps merge key by key, any other value (arrays included) replaces the stored one. An empty
// map merged into a stored map leaves it as it is, and creates an empty map where there is none.
std::optional<QVariantMap> applyWrite(const WriteOperation& write, const std::optional<QVariantMap>& current,
                                      const cloud::Timestamp& commitTime);

}  // namespace quillory::cloud_native
