#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QTest>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

namespace quillory::test {

// Runs the event loop until the condition holds or the time runs out; returns the condition.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(1);
    }
    return true;
}

// Lets every event already posted run (a few turns of the loop).
inline void drainEvents() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace detail {

template <typename T>
QCoro::Task<> capture(QCoro::Task<T> task, std::optional<T>* result, std::exception_ptr* error, bool* done) {
    try {
        *result = co_await task;
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
}

inline QCoro::Task<> capture(QCoro::Task<> task, std::exception_ptr* error, bool* done) {
    try {
        co_await task;
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
}

}  // namespace detail

// Runs a task to completion on the event loop (tests only) and returns its result; rethrows its error.
// (QCoro's own waitFor never returns when the task throws.)
template <typename T>
T await(QCoro::Task<T>&& task, int timeoutMs = 30000) {
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    auto runner = detail::capture<T>(std::move(task), &result, &error, &done);
    if (!waitUntil([&] { return done; }, timeoutMs))
        throw std::runtime_error("task did not finish in time");
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void await(QCoro::Task<>&& task, int timeoutMs = 30000) {
    std::exception_ptr error;
    bool done = false;
    auto runner = detail::capture(std::move(task), &error, &done);
    if (!waitUntil([&] { return done; }, timeoutMs))
        throw std::runtime_error("task did not finish in time");
    if (error)
        std::rethrow_exception(error);
}

}  // namespace quillory::test
