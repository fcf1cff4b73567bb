#pragma once

#include "platform/core/app_exception.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace quillory {

// An operation that did not finish in the time allowed. The operation itself goes on.
class TimeoutError : public AppException {
public:
    explicit TimeoutError(const QString& message)
        : AppException(QStringLiteral("deadline-exceeded"), message,
                       QStringLiteral("TimeoutError: ") + message) {}
};

namespace detail {

template <typename T>
struct TimeoutRace {
    QTimer timer;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    bool finished = false;
};

template <typename T>
QCoro::Task<> runRacer(QCoro::Task<T> task, std::shared_ptr<TimeoutRace<T>> race) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
        } else {
            race->value = co_await task;
        }
    } catch (...) {
        race->error = std::current_exception();
    }
    race->finished = true;
    race->timer.start(0);  // wakes the waiting side at once
}

}  // namespace detail

// Waits for a task at most `timeout`; then fails with TimeoutError(message) while the task keeps running
// (a queued write stays queued). Without a timer no nested event loop is used.
template <typename T>
QCoro::Task<T> withTimeout(QCoro::Task<T> task, std::chrono::milliseconds timeout, QString message) {
    auto race = std::make_shared<detail::TimeoutRace<T>>();
    race->timer.setSingleShot(true);
    race->timer.start(timeout);
    auto racer = detail::runRacer<T>(std::move(task), race);
    if (!race->finished)
        co_await race->timer;
    if (!race->finished)
        throw TimeoutError(message);
    if (race->error)
        std::rethrow_exception(race->error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*race->value);
}

}  // namespace quillory
