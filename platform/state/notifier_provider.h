#pragma once

#include "platform/state/ref.h"
#include "platform/state/state_controller.h"

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace quillory::state {

// A class owning a piece of state and the (often asynchronous) operations that change it:
//   class ThemeModeNotifier : public Notifier<AppThemeMode> {
//   public:
//       AppThemeMode build() override;            // the initial state; may ref().watch(...)
//       QCoro::Task<> setMode(AppThemeMode mode); // setState(mode), then store it
//   };
//   const NotifierProvider<ThemeModeNotifier> themeModeProvider;
//   ref.watch(themeModeProvider) gives the state; ref.read(themeModeProvider.notifier) the notifier.
// One notifier lives as long as its provider; build() runs again when something it watched changes.
template <typename T>
class Notifier {
public:
    using State = T;

    Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;
    virtual ~Notifier() = default;

    virtual T build() = 0;

    const T& state() const { return controller_->state(); }

protected:
    Ref& ref() const { return *ref_; }
    // Everything watching the provider updates at once; an equal state changes nothing.
    void setState(T next) { controller_->setState(std::move(next)); }

private:
    template <typename N>
    friend class NotifierProvider;

    void attach(Ref& ref, StateController<T>& controller) {
        ref_ = &ref;
        controller_ = &controller;
    }

    Ref* ref_ = nullptr;
    StateController<T>* controller_ = nullptr;
};

template <typename N>
class NotifierProvider : public ProviderBase {
    static_assert(std::derived_from<N, Notifier<typename N::State>>, "N must derive from Notifier<State>");

public:
    using Value = typename N::State;
    using Create = std::function<std::unique_ptr<N>()>;

    explicit NotifierProvider(Create create = &makeDefault, detail::ProviderOptions options = {})
        : ProviderBase(options), create_(std::move(create)) {}
    static NotifierProvider autoDispose(Create create = &makeDefault) {
        return NotifierProvider(std::move(create), {.autoDispose = true});
    }

    const NotifierOf<N> notifier{*this, &NotifierProvider::notifierOf};

    Override overrideWith(Create create) const {
        return Override::replace(*this, std::make_shared<const NotifierProvider>(std::move(create)));
    }

    std::unique_ptr<ElementBase> createElement(ProviderContainer& container,
                                               const ProviderBase& key) const override {
        return std::make_unique<Element>(container, key, create_);
    }

private:
    class Element final : public ValueElement<Value>, public StateController<Value> {
    public:
        Element(ProviderContainer& container, const ProviderBase& key, const Create& create)
            : ValueElement<Value>(container, key), create_(create) {}

        N& notifier() {
            if (!notifier_)
                (void)this->get();  // rethrows why it could not be made
            return *notifier_;
        }
        const Value& state() const override { return this->get(); }
        void setState(Value next) override { this->publish(std::move(next)); }

    private:
        void performBuild() override {
            try {
                if (!notifier_) {
                    notifier_ = create_();
                    notifier_->attach(this->ref(), *this);
                }
                this->setValue(notifier_->build());
            } catch (...) {
                this->setError(std::current_exception());
            }
        }

        const Create& create_;
        std::unique_ptr<N> notifier_;
    };

    static std::unique_ptr<N> makeDefault() { return std::make_unique<N>(); }
    static N& notifierOf(ElementBase& element) { return static_cast<Element&>(element).notifier(); }

    Create create_;
};

}  // namespace quillory::state
