#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>

namespace quillory::state {

class ElementBase;
class ProviderContainer;
class Ref;

// Thrown by a provider that must be replaced by an override before it is read.
class UnimplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

struct ProviderOptions {
    bool autoDispose = false;
    const void* family = nullptr;  // the family a member belongs to
};

}  // namespace detail

// What every provider shares. A provider is an immutable definition whose address is its identity;
// its state lives in an element of each container that uses it.
class ProviderBase {
public:
    ProviderBase(const ProviderBase&) = delete;
    ProviderBase& operator=(const ProviderBase&) = delete;
    virtual ~ProviderBase() = default;

    // Disposed once nothing watches or listens to it any more (after the current event-loop turn).
    bool isAutoDispose() const { return options_.autoDispose; }
    const void* family() const { return options_.family; }

    // The element holding this definition's state in `container`, standing for `key` (this provider,
    // or the provider that this one overrides).
    virtual std::unique_ptr<ElementBase> createElement(ProviderContainer& container,
                                                       const ProviderBase& key) const = 0;

protected:
    explicit ProviderBase(detail::ProviderOptions options) : options_(options) {}

private:
    detail::ProviderOptions options_;
};

// A provider whose state is a value that can be watched: `Value` is what watch and read give.
template <typename P>
concept ValueProvider = std::derived_from<P, ProviderBase> && requires {
    typename P::Value;
};

// Replaces a provider's (or a whole family's) definition in one container.
class Override {
public:
    using CreateElement =
        std::function<std::unique_ptr<ElementBase>(ProviderContainer&, const ProviderBase& key)>;

    Override(const void* target, CreateElement create) : target_(target), create_(std::move(create)) {}

    const void* target() const { return target_; }
    std::unique_ptr<ElementBase> createElement(ProviderContainer& container, const ProviderBase& key) const {
        return create_(container, key);
    }

    // An override of `target` by another definition of the same kind, kept alive by the override.
    template <typename P>
    static Override replace(const ProviderBase& target, std::shared_ptr<const P> replacement) {
        return Override(&target, [replacement](ProviderContainer& container, const ProviderBase& key) {
            return replacement->createElement(container, key);
        });
    }

private:
    const void* target_;
    CreateElement create_;
};

// The handle to a provider's controller (a state controller or a notifier): `ref.read(provider.notifier)`.
template <typename Controller>
class NotifierOf {
public:
    using Access = Controller& (*)(ElementBase&);

    NotifierOf(const ProviderBase& provider, Access access) : provider_(provider), access_(access) {}

    const ProviderBase& provider() const { return provider_; }
    Controller& from(ElementBase& element) const { return access_(element); }

private:
    const ProviderBase& provider_;
    Access access_;
};

}  // namespace quillory::state
