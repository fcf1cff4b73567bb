#pragma once

#include "platform/state/ref.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace quillory::state {

namespace detail {

// The state of a provider whose build gives its value; an error of the build becomes the state.
template <typename T>
class BuiltElement : public ValueElement<T> {
public:
    using Build = std::function<T(Ref&)>;

    BuiltElement(ProviderContainer& container, const ProviderBase& key, const Build& build)
        : ValueElement<T>(container, key), build_(build) {}

private:
    void performBuild() override {
        try {
            this->setValue(build_(this->ref()));
        } catch (...) {
            this->setError(std::current_exception());
        }
    }

    const Build& build_;
};

}  // namespace detail

// A value computed from other providers:
//   const Provider<int> activeSchoolYearProvider([](Ref& ref) { ... });
// When its build throws, watching or reading it rethrows that error.
template <typename T>
class Provider : public ProviderBase {
public:
    using Value = T;
    using Result = T;
    using Build = std::function<T(Ref&)>;

    explicit Provider(Build build, detail::ProviderOptions options = {})
        : ProviderBase(options), build_(std::move(build)) {}
    static Provider autoDispose(Build build) { return Provider(std::move(build), {.autoDispose = true}); }

    Override overrideWith(Build build) const {
        return Override::replace(*this, std::make_shared<const Provider>(std::move(build)));
    }
    Override overrideWithValue(T value) const {
        return overrideWith([value = std::move(value)](Ref&) { return value; });
    }

    std::unique_ptr<ElementBase> createElement(ProviderContainer& container,
                                               const ProviderBase& key) const override {
        return std::make_unique<Element>(container, key, build_);
    }

private:
    using Element = detail::BuiltElement<T>;

    Build build_;
};

}  // namespace quillory::state
