/*
 * Checks a notifier whose state is built from an injected store and whose setter changes the state
 * first and then awaits an asynchronous write. Listeners hear the new state at once, the store
 * changes only when the task completes, and a failed write reaches the awaiting caller while the
 * state keeps the new value. Without an override, the store provider's builder error reaches
 * whoever reads the notifier.
 */
#include "platform/state/state.h"

#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QMap>
#include <QString>

#include <chrono>
#include <stdexcept>

namespace quillory::state {
namespace {

// A preferences store whose writes finish on a later turn.
class FakeStore {
public:
    // Waits 5 ms so the write always ends on a later turn, then either throws or stores the value.
    QCoro::Task<> write(QString key, QString value) {
        auto pause = QCoro::sleepFor(std::chrono::milliseconds(5));
        co_await pause;
        if (failWrites)
            throw std::runtime_error("disk full");
        values[key] = value;
    }

    QMap<QString, QString> values;
    bool failWrites = false;
};

// The default definition throws, so any container that builds it must override it with a store.
const auto storeProvider = Provider<FakeStore*>(
    [](Ref&) -> FakeStore* { throw UnimplementedError("storeProvider must be overridden in main"); });

class ThemeModeNotifier : public Notifier<QString> {
public:
    // Watching the store provider ties the state to it; a missing key yields dark.
    QString build() override { return ref().watch(storeProvider)->values.value("theme_mode", "dark"); }

    QCoro::Task<> setMode(QString mode) {
        // The state is set before the write starts, so listeners hear it immediately and a failing
        // write leaves the new state in place.
        setState(mode);
        auto write = ref().read(storeProvider)->write("theme_mode", mode);
        co_await write;
    }
};

const auto themeModeProvider = NotifierProvider<ThemeModeNotifier>();

class NotifierTest : public ::testing::Test {
protected:
    FakeStore store;
    // Overrides the store provider with the fixture's store for this container only.
    ProviderContainer container{{storeProvider.overrideWithValue(&store)}};
};

TEST_F(NotifierTest, StateChangesAtOnceAndIsStoredWhenTheTaskCompletes) {
    store.values["theme_mode"] = "light";
    QStringList heard;
    auto subscription =
        container.listen(themeModeProvider, [&](const std::optional<QString>& previous, const QString& next) {
            heard.append(*previous + "->" + next);
        });
    EXPECT_EQ(container.read(themeModeProvider), "light");

    auto task = container.read(themeModeProvider.notifier).setMode("system");
    EXPECT_EQ(container.read(themeModeProvider), "system");
    EXPECT_EQ(heard, QStringList({"light->system"}));
    EXPECT_EQ(store.values["theme_mode"], "light") << "not stored before the write completes";

    test::await(std::move(task));
    EXPECT_EQ(store.values["theme_mode"], "system");
}

TEST_F(NotifierTest, AFailedWriteReachesTheCallerAndTheStateStays) {
    store.failWrites = true;
    EXPECT_THROW(test::await(container.read(themeModeProvider.notifier).setMode("light")),
                 std::runtime_error);
    // The state moved to light before the write threw, and nothing reached the store.
    EXPECT_EQ(container.read(themeModeProvider), "light");
    EXPECT_FALSE(store.values.contains("theme_mode"));
}

TEST(NotifierWithoutStoreTest, ReadingWithoutTheOverrideFailsClearly) {
    ProviderContainer container;
    try {
        // Building the notifier watches storeProvider, whose default builder throws; the same
        // error reaches this read.
        container.read(themeModeProvider);
        FAIL() << "expected the missing override to fail";
    } catch (const UnimplementedError& error) {
        EXPECT_STREQ(error.what(), "storeProvider must be overridden in main");
    }
}

}  // namespace
}  // namespace quillory::state
