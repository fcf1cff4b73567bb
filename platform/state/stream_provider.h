#pragma once

#include "platform/core/stream.h"
#include "platform/state/async_provider.h"

#include <exception>
#include <memory>
#include <utility>

namespace quillory::state {

namespace detail {

template <typename T>
class SourceFollower<Stream<T>> {
public:
    void follow(const Stream<T>& stream, std::shared_ptr<bool> live, AsyncElement<T>& element) {
        subscription_ = stream.listen(StreamObserver<T>{
            [&element, live](const T& value) { element.receive(live, AsyncValue<T>::data(value)); },
            [&element, live](std::exception_ptr error) {
                element.receive(live, AsyncValue<T>::error(std::move(error)));
            },
            {}});
    }
    void cancel() { subscription_.cancel(); }

private:
    StreamSubscription subscription_;
};

}  // namespace detail

// The latest event of a stream as an AsyncValue: loading until the first value, then data; an error
// keeps the last value. A rebuild (an input changed) cancels the old subscription, then listens to the
// new stream, keeping the last value while the new one loads:
//   const StreamProvider<QList<Student>> studentsProvider([](Ref& ref) { ... });
template <typename T>
class StreamProvider : public detail::AsyncProvider<StreamProvider<T>, T, Stream<T>> {
public:
    using detail::AsyncProvider<StreamProvider<T>, T, Stream<T>>::AsyncProvider;
};

}  // namespace quillory::state
