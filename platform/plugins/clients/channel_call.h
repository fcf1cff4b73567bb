#pragma once

#include <QCoroTask>
#include <QVariant>

namespace quillory::plugins {

// Waits for a channel call and drops its result; an error reply still reaches the caller.
QCoro::Task<> discardResult(QCoro::Task<QVariant> call);

// Waits for a channel call and converts its result.
template <typename T, typename Convert>
QCoro::Task<T> convertResult(QCoro::Task<QVariant> call, Convert convert) {
    const QVariant result = co_await call;
    co_return convert(result);
}

inline QCoro::Task<bool> boolResult(QCoro::Task<QVariant> call) {
    return convertResult<bool>(std::move(call), [](const QVariant& result) { return result.toBool(); });
}

}  // namespace quillory::plugins
