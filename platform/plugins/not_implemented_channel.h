#pragma once

#include "platform/engine/messenger.h"

namespace quillory::plugins {

// A channel that answers every call with the error "not-implemented", naming the feature and method.
inline void serveNotImplemented(engine::Messenger& messenger, const QString& channel,
                                const QString& feature) {
    messenger.setMethodHandler(
        channel, [feature](const QString& method, const QVariant&, const engine::MethodReply& reply) {
            reply.error(QStringLiteral("not-implemented"),
                        QStringLiteral("%1 is not implemented in this program (%2).").arg(feature, method));
        });
}

}  // namespace quillory::plugins
