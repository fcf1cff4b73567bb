#pragma once

#include "platform/core/stream.h"
#include "platform/state/stream_ops.h"

#include <QList>

#include <optional>

namespace quillory {

// The primary list while it has entries, else the legacy list. Emits nothing until the primary stream
// has delivered, so legacy entries never flash before the primary answer. Errors of the primary
// stream pass on; errors of the legacy stream are ignored; the result does not end with its inputs.
template <typename T>
Stream<QList<T>> legacyFallbackStream(Stream<QList<T>> primary, Stream<QList<T>> legacy) {
    return state::combineLatest(
        std::move(primary), std::move(legacy),
        [](const std::optional<QList<T>>& own,
           const std::optional<QList<T>>& older) -> std::optional<QList<T>> {
            if (!own)
                return std::nullopt;
            if (!own->isEmpty())
                return own;
            return older.value_or(QList<T>());
        },
        state::SecondErrors::ignore);
}

}  // namespace quillory
