#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace quillory::state {

// The state of a value that arrives asynchronously (a stream or a future): loading, data or error.
// A loading or failed value keeps the last value it had: `value()` still holds it, and
// `isRefreshing()` / `hasError()` say that it is not fresh.
// After the inputs changed (the provider rebuilt), the kept value belongs to the previous inputs
// until the new value arrives: `isStale()` says so and `currentValue()` is empty meanwhile. A screen
// may show a stale value; a write must not use it.
template <typename T>
class AsyncValue {
    template <typename>
    friend class AsyncValue;

public:
    using ValueType = T;
    enum class Kind { loading, data, error };

    AsyncValue() = default;  // loading, with no value yet

    static AsyncValue loading() { return {}; }
    static AsyncValue data(T value) {
        AsyncValue result;
        result.kind_ = Kind::data;
        result.value_ = std::move(value);
        return result;
    }
    static AsyncValue error(std::exception_ptr error) {
        AsyncValue result;
        result.kind_ = Kind::error;
        result.error_ = std::move(error);
        return result;
    }

    // This loading or error state, keeping `previous`'s value (stale or not) when it has none of its own.
    AsyncValue withPrevious(const AsyncValue& previous) const {
        AsyncValue result = *this;
        if (kind_ != Kind::data && !value_) {
            result.value_ = previous.value_;
            result.stale_ = previous.stale_;
        }
        return result;
    }
    // Loading for new inputs: `previous`'s value is kept, as a stale one.
    static AsyncValue loadingAfter(const AsyncValue& previous) {
        AsyncValue result = loading().withPrevious(previous);
        result.stale_ = result.value_.has_value();
        return result;
    }

    Kind kind() const { return kind_; }
    bool isLoading() const { return kind_ == Kind::loading; }
    bool hasError() const { return kind_ == Kind::error; }
    bool hasValue() const { return value_.has_value(); }
    // Loading again while the previous value is kept.
    bool isRefreshing() const { return isLoading() && hasValue(); }

    // The value belongs to earlier inputs: kept while the value of the current inputs loads (or failed).
    bool isStale() const { return stale_; }

    // The value, or while reloading or failed the previous value; none while loading for the first time.
    const std::optional<T>& value() const { return value_; }
    // The value only when it belongs to the current inputs: what a write may start from.
    std::optional<T> currentValue() const { return stale_ ? std::nullopt : value_; }
    T valueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }
    std::exception_ptr error() const { return error_; }

    // The value; rethrows the error of a failed value without one, and throws std::logic_error while loading.
    const T& requireValue() const {
        if (value_)
            return *value_;
        if (error_)
            std::rethrow_exception(error_);
        throw std::logic_error("AsyncValue has no value while loading");
    }

    // The same state with its value (current, previous or stale) transformed.
    template <typename F, typename U = std::invoke_result_t<F, const T&>>
    AsyncValue<U> whenData(F transform) const {
        AsyncValue<U> result;
        result.kind_ = static_cast<typename AsyncValue<U>::Kind>(kind_);
        result.error_ = error_;
        result.stale_ = stale_;
        if (value_)
            result.value_ = transform(*value_);
        return result;
    }

    bool operator==(const AsyncValue& other) const requires std::equality_comparable<T> {
        return kind_ == other.kind_ && value_ == other.value_ && error_ == other.error_ &&
               stale_ == other.stale_;
    }

private:
    Kind kind_ = Kind::loading;
    std::optional<T> value_;
    std::exception_ptr error_;
    bool stale_ = false;  // only ever true with a value
};

}  // namespace quillory::state
