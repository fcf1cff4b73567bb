#pragma once

#include "tests/support/cloud_fixture.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/wait.h"

#include "platform/core/stream.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <exception>
#include <functional>

namespace quillory::test {

// Listens to a stream for the life of the probe and keeps what it delivers.
template <typename T>
class StreamProbe {
public:
    explicit StreamProbe(const Stream<T>& stream)
        : subscription_(stream.listen(StreamObserver<T>{[this](const T& value) { values_.append(value); },
                                                        [this](std::exception_ptr error) { error_ = error; },
                                                        {}})) {}

    const QList<T>& values() const { return values_; }
    std::exception_ptr error() const { return error_; }

    // Waits until the latest value satisfies the condition (any value without one) and returns it.
    T latest(const std::function<bool(const T&)>& accept = {}) {
        const bool arrived =
            waitUntil([&] { return !values_.isEmpty() && (!accept || accept(values_.last())); });
        if (!arrived)
            throw std::runtime_error("the stream did not deliver the expected value");
        return values_.last();
    }

private:
    QList<T> values_;
    std::exception_ptr error_;
    StreamSubscription subscription_;
};

// A signed-in user on a fresh cloud, with the settings file isolated from the user's own.
class DataLayerTest : public ::testing::Test {
protected:
    void SetUp() override { uid = cloud.signInNewUser().uid; }

    cloud::AuthClient* auth() { return &cloud.auth(); }
    cloud::CloudDatabase* db() { return &cloud.db(); }
    QString yearPath(int year = 2026) const { return QStringLiteral("users/%1/years/%2").arg(uid).arg(year); }

    QVariantMap stored(const QString& documentPath) {
        return await(cloud.db().doc(documentPath).get()).data();
    }
    bool exists(const QString& documentPath) { return await(cloud.db().doc(documentPath).get()).exists(); }
    QStringList idsIn(const QString& collectionPath) {
        const cloud::QuerySnapshot snapshot = await(cloud.db().collection(collectionPath).get());
        QStringList ids;
        for (const auto& document : snapshot.docs()) ids.append(document.id());
        return ids;
    }

    IsolatedSettings settings;
    CloudFixture cloud;
    QString uid;
};

}  // namespace quillory::test
