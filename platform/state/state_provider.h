/*
 * Declares a provider whose element is a BuiltElement that also acts as its StateController. The
 * build gives the value, a failing build makes its error the state, and setState publishes a
 * replacement through the element. The notifier handle reaches that controller by casting the
 * container's element back to Element.
 */
#pragma once

#include "platform/state/provider.h"
#include "platform/state/state_controller.h"

#include <functional>
#include <memory>
#include <utility>

namespace quillory::state {

// A value that screens replace; its build gives the initial value (and runs again, resetting it,
// when something it watches changes):
//   const StateProvider<QString> studentSearchQueryProvider([](Ref&) { return QString(); });
//   ref.read(studentSearchQueryProvider.notifier).setState(text);
template <typename T>
class StateProvider : public ProviderBase {
public:
    using Value = T;
    using Result = T;
    using Build = std::function<T(Ref&)>;

    explicit StateProvider(Build build, detail::ProviderOptions options = {})
        : ProviderBase(options), build_(std::move(build)) {}
    static StateProvider autoDispose(Build build) {
        return StateProvider(std::move(build), {.autoDispose = true});
    }

    const NotifierOf<StateController<T>> notifier{*this, &StateProvider::controllerOf};

    Override overrideWith(Build build) const {
        return Override::replace(*this, std::make_shared<const StateProvider>(std::move(build)));
    }
    // Every build returns a copy of initial, so a rebuild or an invalidate discards any value set
    // through setState.
    Override overrideWithValue(T initial) const {
        return overrideWith([initial = std::move(initial)](Ref&) { return initial; });
    }

    std::unique_ptr<ElementBase> createElement(ProviderContainer& container,
                                               const ProviderBase& key) const override {
        return std::make_unique<Element>(container, key, build_);
    }

private:
    class Element final : public detail::BuiltElement<T>, public StateController<T> {
    public:
        using detail::BuiltElement<T>::BuiltElement;

        const T& state() const override { return this->get(); }
        void setState(T next) override { this->publish(std::move(next)); }
    };

    // The cast holds for elements made by this class, including through overrideWith, which
    // creates another StateProvider.
    static StateController<T>& controllerOf(ElementBase& element) { return static_cast<Element&>(element); }

    Build build_;
};

}  // namespace quillory::state
