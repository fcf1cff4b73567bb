/*
 * A test double for Stream that the test drives by hand. Every stream from stream() shares one
 * State with the controller. Each listen adds a Listener and returns a subscription whose cancel
 * deactivates and removes that Listener. add() and addError() deliver to the listeners present
 * when they start, and each listen and cancel can be journaled in order.
 */
#pragma once

#include "platform/core/stream.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <vector>

namespace quillory::test {

// A stream the test drives: add() delivers to every current listener at once. Each listen and cancel
// is written to `journal` (when given) as "listen <name>" / "cancel <name>", so tests can check order.
template <typename T>
class StreamController {
public:
    explicit StreamController(QString name = "stream", QStringList* journal = nullptr)
        : state_(std::make_shared<State>(State{std::move(name), journal, {}})) {}

    Stream<T> stream() const {
        return Stream<T>([state = state_](StreamObserver<T> observer) {
            // The active flag stops delivery to a listener cancelled during an add(), even though
            // the snapshot still holds it.
            auto listener = std::make_shared<Listener>(Listener{std::move(observer), true});
            state->listeners.push_back(listener);
            if (state->journal)
                state->journal->append("listen " + state->name);
            return StreamSubscription([state, listener] {
                listener->active = false;
                std::erase(state->listeners, listener);
                if (state->journal)
                    state->journal->append("cancel " + state->name);
            });
        });
    }

    void add(const T& value) {
        // Iterating a copy keeps callbacks that listen or cancel from invalidating the loop. A
        // listener added during add() misses that value.
        for (const auto& listener : snapshot()) {
            if (listener->active && listener->observer.onData)
                listener->observer.onData(value);
        }
    }
    void addError(std::exception_ptr error) {
        for (const auto& listener : snapshot()) {
            if (listener->active && listener->observer.onError)
                listener->observer.onError(error);
        }
    }
    // Cancelled listeners are erased, so only live ones count.
    int listenerCount() const { return static_cast<int>(state_->listeners.size()); }

private:
    struct Listener {
        StreamObserver<T> observer;
        bool active;
    };
    struct State {
        QString name;
        QStringList* journal;
        std::vector<std::shared_ptr<Listener>> listeners;
    };

    std::vector<std::shared_ptr<Listener>> snapshot() const { return state_->listeners; }

    std::shared_ptr<State> state_;
};

}  // namespace quillory::test
