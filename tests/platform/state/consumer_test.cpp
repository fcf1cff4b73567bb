/*
 * Tests Consumer, which lets a widget watch providers found through a ProviderScope and reruns its
 * callback when any of them change. MonthLabel builds its text from a month provider and a
 * per-month count family, so the family member it watches follows the month. Changes within one
 * turn are batched into a single refresh on the next turn, members no longer watched are disposed,
 * and a destroyed widget stops watching.
 */
#include "platform/state/state.h"

#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QString>

#include <memory>

namespace quillory::state {
namespace {

using test::drainEvents;

// A label showing "<month>: <count>" through a consumer, counting its refreshes.
class MonthLabel : public QLabel {
public:
    MonthLabel(const StateProvider<QString>& month, const ProviderFamily<int, QString>& countOf)
        : month_(month), countOf_(countOf), consumer_(new Consumer(this, [this] { refresh(); })) {
        // This first refresh sets up the initial watches and leaves refreshes at 1 before any
        // change.
        refresh();
    }

    int refreshes = 0;

private:
    void refresh() {
        ++refreshes;
        // Each refresh watches only the current month's member, so after a month change the old
        // member is no longer watched.
        const QString month = consumer_->watch(month_);
        setText(QString("%1: %2").arg(month).arg(consumer_->watch(countOf_(month))));
    }

    const StateProvider<QString>& month_;
    const ProviderFamily<int, QString>& countOf_;
    Consumer* consumer_;
};

class ConsumerTest : public ::testing::Test {
protected:
    StateProvider<QString> month{[](Ref&) { return QString("2026-03"); }};
    StateProviderFamily<int, QString> countState{[](Ref&, const QString&) { return 0; }};
    // autoDispose lets a member go once nothing watches it, which the exists checks rely on.
    ProviderFamily<int, QString> countOf = ProviderFamily<int, QString>::autoDispose(
        [this](Ref& ref, const QString& key) { return ref.watch(countState(key)); });
    ProviderContainer container;
    ProviderScope scope{container};
};

TEST_F(ConsumerTest, ChangesInOneTurnGiveOneRefresh) {
    MonthLabel label(month, countOf);
    ASSERT_EQ(label.text(), "2026-03: 0");

    container.read(countState("2026-03").notifier).setState(5);
    container.read(countState("2026-03").notifier).setState(6);
    container.read(month.notifier).setState("2026-04");
    container.read(countState("2026-04").notifier).setState(2);
    // Four changes in one turn cause no refresh yet; the next turn brings one refresh that shows
    // the final month and its count.
    EXPECT_EQ(label.refreshes, 1) << "refreshed inside the turn";

    drainEvents();
    EXPECT_EQ(label.refreshes, 2);
    EXPECT_EQ(label.text(), "2026-04: 2");
}

TEST_F(ConsumerTest, AProviderTheLastRefreshDidNotWatchIsLetGo) {
    MonthLabel label(month, countOf);
    container.read(month.notifier).setState("2026-04");
    drainEvents();

    EXPECT_FALSE(container.exists(countOf("2026-03")));
    container.read(countState("2026-03").notifier).setState(9);
    drainEvents();
    // Changing the old month's count no longer refreshes the label.
    EXPECT_EQ(label.refreshes, 2);
}

TEST_F(ConsumerTest, ADestroyedWidgetStopsWatching) {
    auto label = std::make_unique<MonthLabel>(month, countOf);
    container.read(countState("2026-03").notifier).setState(1);  // a refresh is due on the next turn
    label.reset();

    drainEvents();  // the due refresh must not reach the destroyed widget
    EXPECT_FALSE(container.exists(countOf("2026-03")));
}

}  // namespace
}  // namespace quillory::state
