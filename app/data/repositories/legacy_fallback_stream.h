#pragma once

#include "platform/core/stream.h"

#include <QList>

#include <memory>
#include <optional>

namespace quillory {

// The primary list while it has entries, else the legacy list. Emits nothing until the primary stream
// has delivered, so legacy entries never flash before the primary answer. Errors of the primary
// stream pass on; errors of the legacy stream are ignored; the result does not end with its inputs.
template <typename T>
Stream<QList<T>> legacyFallbackStream(Stream<QList<T>> primary, Stream<QList<T>> legacy) {
    return Stream<QList<T>>([primary, legacy](StreamObserver<QList<T>> out) {
        struct State {
            std::optional<QList<T>> primary;
            std::optional<QList<T>> legacy;
            StreamSubscription primarySubscription;
            StreamSubscription legacySubscription;
        };
        auto state = std::make_shared<State>();
        const std::weak_ptr<State> weak = state;
        const auto emitLatest = [weak, onData = out.onData] {
            const auto current = weak.lock();
            if (!current || !current->primary || !onData)
                return;
            if (!current->primary->isEmpty()) {
                onData(*current->primary);
            } else {
                onData(current->legacy.value_or(QList<T>()));
            }
        };
        state->primarySubscription =
            primary.listen(StreamObserver<QList<T>>{[weak, emitLatest](const QList<T>& list) {
                                                        if (const auto current = weak.lock())
                                                            current->primary = list;
                                                        emitLatest();
                                                    },
                                                    out.onError, nullptr});
        state->legacySubscription =
            legacy.listen(StreamObserver<QList<T>>{[weak, emitLatest](const QList<T>& list) {
                                                       if (const auto current = weak.lock())
                                                           current->legacy = list;
                                                       emitLatest();
                                                   },
                                                   [](std::exception_ptr) {}, nullptr});
        return StreamSubscription([state] {
            state->primarySubscription.cancel();
            state->legacySubscription.cancel();
        });
    });
}

}  // namespace quillory
