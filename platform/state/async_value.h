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
template <typename T>
class AsyncValue {
public:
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

    // This loading or error state, keeping `previous`'s value when it has none of its own.
    AsyncValue withPrevious(const AsyncValue& previous) const {
        AsyncValue result = *this;
        if (kind_ != Kind::data && !value_)
            result.value_ = previous.value_;
        return result;
    }

    Kind kind() const { return kind_; }
    bool isLoading() const { return kind_ == Kind::loading; }
    bool hasError() const { return kind_ == Kind::error; }
    bool hasValue() const { return value_.has_value(); }
    // Loading again while the previous value is kept.
    bool isRefreshing() const { return isLoading() && hasValue(); }

    // The value, or while reloading or failed the previous value; none while loading for the first time.
    const std::optional<T>& value() const { return value_; }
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

    // The same state with its value (current or previous) transformed.
    template <typename F, typename U = std::invoke_result_t<F, const T&>>
    AsyncValue<U> whenData(F transform) const {
        AsyncValue<U> result = kind_ == Kind::error ? AsyncValue<U>::error(error_) : AsyncValue<U>::loading();
        if (kind_ == Kind::data)
            return AsyncValue<U>::data(transform(*value_));
        if (value_)
            result = result.withPrevious(AsyncValue<U>::data(transform(*value_)));
        return result;
    }

    bool operator==(const AsyncValue& other) const requires std::equality_comparable<T> {
        return kind_ == other.kind_ && value_ == other.value_ && error_ == other.error_;
    }

private:
    Kind kind_ = Kind::loading;
    std::optional<T> value_;
    std::exception_ptr error_;
};

}  // namespace quillory::state
