/*
 * Remembers every reported path for the run and emits found only with paths not seen before,
 * keeping their order.
 */
#include "platform/cloud/unreadable_documents.h"

namespace quillory::cloud {

void UnreadableDocuments::report(const QStringList& paths) {
    QStringList fresh;
    for (const QString& path : paths) {
        if (!known_.contains(path)) {
            known_.insert(path);
            fresh << path;
        }
    }
    if (!fresh.isEmpty())
        emit found(fresh);
}

}  // namespace quillory::cloud
