#pragma once

#include <utility>

namespace quillory::state {

// Reads and replaces the state of a state provider or a notifier. A new state equal to the current
// one changes nothing.
template <typename T>
class StateController {
public:
    virtual ~StateController() = default;

    virtual const T& state() const = 0;
    virtual void setState(T next) = 0;

    template <typename F>
    void update(F transform) {
        setState(transform(state()));
    }
};

}  // namespace quillory::state
