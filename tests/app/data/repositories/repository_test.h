#pragma once

#include "app/core/utils/state_error.h"
#include "app/core/utils/stored_values.h"
#include "platform/core/stream.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/wait.h"

#include <QList>

#include <exception>
#include <optional>

namespace quillory::test {

// Collects what a live read delivers.
template <typename T>
class Recorder {
public:
    explicit Recorder(const Stream<T>& stream) {
        subscription_ = stream.listen({
            .onData = [this](const T& value) { values.append(value); },
            .onError = [this](std::exception_ptr error) { errors.append(error); },
        });
    }

    // Waits for the count-th value (1 = the first) and returns the latest.
    const T& waitFor(int count = 1) {
        EXPECT_TRUE(waitUntil([&] { return values.size() >= count || !errors.isEmpty(); }))
            << "no value " << count;
        if (values.size() < count)
            throw std::runtime_error("the stream failed or delivered nothing");
        return values.last();
    }

    QList<T> values;
    QList<std::exception_ptr> errors;

private:
    StreamSubscription subscription_;
};

// A signed-in teacher on a fresh store, the school year 2026 and a fixed device clock.
class RepositoryTest : public CloudTest {
protected:
    static constexpr int kYear = 2026;
    inline static const QDateTime kNow{QDate(2026, 4, 20), QTime(10, 15)};

    void SetUp() override { uid = cloud.signInNewUser().uid; }

    cloud::AuthClient* auth() { return &cloud.auth(); }
    cloud::CloudDatabase* db() { return &cloud.db(); }
    // users/{uid}/years/2026 (also the year document of this ordinary account).
    QString yearPath() const { return QStringLiteral("users/%1/years/%2").arg(uid).arg(kYear); }
    std::optional<QVariantMap> stored(const QString& path) {
        const cloud::DocumentSnapshot snapshot = await(cloud.db().doc(path).get());
        if (!snapshot.exists())
            return std::nullopt;
        return snapshot.data();
    }
    void write(const QString& path, const QVariantMap& data) { await(cloud.db().doc(path).set(data)); }
    static QVariant at(const QDateTime& moment) { return timestampValue(moment); }
    static QVariant midnightOf(int year, int month, int day) {
        return timestampValue(QDateTime(QDate(year, month, day), QTime(0, 0)));
    }

    FakeClock clock{kNow};
    QString uid;
};

// The text of the StateError a call throws (or completes with), or "no error".
template <typename Call>
QString stateErrorOf(Call call) {
    try {
        call();
    } catch (const StateError& error) {
        return error.message();
    }
    return QStringLiteral("no error");
}

// The code of the cloud error a task fails with, or "no error".
template <typename T>
QString cloudErrorOf(QCoro::Task<T>&& task) {
    try {
        await(std::move(task));
    } catch (const cloud::CloudError& error) {
        return error.code();
    }
    return QStringLiteral("no error");
}

}  // namespace quillory::test
