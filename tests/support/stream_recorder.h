#pragma once

#include "platform/cloud/values.h"
#include "platform/core/stream.h"

#include <QList>
#include <QStringList>

namespace quillory::test {

// Collects what a stream of the cloud clients delivers: its values, and the codes of its errors.
template <typename T>
struct Recorder {
    QList<T> values;
    QStringList errors;
    StreamSubscription subscription;

    explicit Recorder(const Stream<T>& stream) {
        subscription = stream.listen({
            .onData = [this](const T& value) { values.append(value); },
            .onError =
                [this](std::exception_ptr error) {
                    try {
                        std::rethrow_exception(error);
                    } catch (const cloud::CloudError& e) {
                        errors << e.code();
                    }
                },
        });
    }
};

}  // namespace quillory::test
