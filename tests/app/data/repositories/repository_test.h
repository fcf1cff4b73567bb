#pragma once

#include "app/core/utils/state_error.h"
#include "app/core/utils/stored_fields.h"
#include "tests/app/data/data_layer_test.h"
#include "tests/support/fake_clock.h"

namespace quillory::test {

// A signed-in teacher on a fresh store, the school year 2026 and a fixed device clock.
class RepositoryTest : public DataLayerTest {
protected:
    static constexpr int kYear = 2026;
    inline static const QDateTime kNow{QDate(2026, 4, 20), QTime(10, 15)};

    void write(const QString& path, const QVariantMap& data) { await(cloud.db().doc(path).set(data)); }
    static QVariant at(const QDateTime& moment) { return stored::timestamp(moment); }
    static QVariant midnightOf(int year, int month, int day) {
        return stored::timestamp(QDateTime(QDate(year, month, day), QTime(0, 0)));
    }

    FakeClock clock{kNow};
};

// The text of the StateError a call throws (or completes with), or "no error".
template <typename Call>
QString stateErrorOf(Call call) {
    try {
        call();
    } catch (const StateError& error) {
        return error.userMessage();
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
