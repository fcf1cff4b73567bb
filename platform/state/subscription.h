#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace quillory::state {

class ElementBase;

namespace detail {

// Someone outside the dependency graph hearing about an element's changes.
class Listener {
public:
    virtual ~Listener() = default;

    // What to run for a change once every provider is up to date (empty: nothing). `previous` points to the
    // element's std::optional<V> before the change; `next` to its new V, or is null when the build failed.
    virtual std::function<void()> delivery(const void* previous, const void* next) = 0;

    ElementBase* element = nullptr;  // null once closed, or once the element is gone
};

template <typename V>
class ValueListener final : public Listener {
public:
    using OnChange = std::function<void(const std::optional<V>& previous, const V& next)>;
    explicit ValueListener(OnChange onChange) : onChange_(std::move(onChange)) {}

    std::function<void()> delivery(const void* previous, const void* next) override {
        if (!next)
            return {};
        return [this, before = *static_cast<const std::optional<V>*>(previous),
                after = *static_cast<const V*>(next)] { onChange_(before, after); };
    }

private:
    OnChange onChange_;
};

class ChangeListener final : public Listener {
public:
    explicit ChangeListener(std::function<void()> onChange) : onChange_(std::move(onChange)) {}
    std::function<void()> delivery(const void*, const void*) override { return onChange_; }

private:
    std::function<void()> onChange_;
};

}  // namespace detail

// Keeps a listener on a provider; closing it (or destroying it) ends the listening and lets an
// auto-dispose provider go.
class ProviderSubscription {
public:
    ProviderSubscription() = default;
    explicit ProviderSubscription(std::shared_ptr<detail::Listener> listener)
        : listener_(std::move(listener)) {}
    ProviderSubscription(ProviderSubscription&& other) noexcept = default;
    ProviderSubscription& operator=(ProviderSubscription&& other) noexcept {
        if (this != &other) {
            close();
            listener_ = std::move(other.listener_);
        }
        return *this;
    }
    ProviderSubscription(const ProviderSubscription&) = delete;
    ProviderSubscription& operator=(const ProviderSubscription&) = delete;
    ~ProviderSubscription() { close(); }

    void close();
    bool isActive() const { return listener_ && listener_->element; }

private:
    std::shared_ptr<detail::Listener> listener_;
};

}  // namespace quillory::state
