/*
 * Checks the staleness rules of async values and how providers apply them. A value kept while
 * loading or failing for new inputs is stale, so currentValue gives nothing though value still
 * shows it, while an error for the same inputs keeps a current value. Fixtures drive stream and
 * future providers through per-key controllers and state providers, change the inputs, and check
 * what a reader or listener sees before and after the new answer. A helper that writes only from
 * currentValue shows that a stale record is never written onto a newly selected month.
 */
#include "platform/state/state.h"

#include "tests/support/stream_controller.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QMap>
#include <QString>

#include <map>
#include <stdexcept>

namespace quillory::state {
namespace {

using test::StreamController;

// Wraps a runtime_error so cases and streams can carry an error value.
std::exception_ptr failure(const char* message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

TEST(AsyncValueStalenessTest, OnlyAValueKeptAcrossNewInputsIsStale) {
    const auto march = AsyncValue<QString>::data("3월");
    // Loading for new inputs, keeping march as the previous value.
    const auto loadingApril = AsyncValue<QString>::loadingAfter(march);
    const auto aprilFailed = AsyncValue<QString>::error(failure("offline")).withPrevious(loadingApril);
    // An error that takes march directly as previous: same inputs, so march stays current.
    const auto marchFailed = AsyncValue<QString>::error(failure("offline")).withPrevious(march);
    // Loading kept after another loading value: there is nothing to keep, so nothing is stale.
    const auto nothingYet = AsyncValue<QString>::loadingAfter(AsyncValue<QString>::loading());

    struct Case {
        const char* name;
        AsyncValue<QString> value;
        bool stale;
        std::optional<QString> current;
    };
    const Case cases[] = {
        {"data", march, false, "3월"},
        {"loading for new inputs keeps the old value as stale", loadingApril, true, std::nullopt},
        {"an error for new inputs keeps it stale", aprilFailed, true, std::nullopt},
        {"an error for the same inputs keeps a current value", marchFailed, false, "3월"},
        {"stale through whenData", loadingApril.whenData([](const QString& m) { return m + "!"; }), true,
         std::nullopt},
        {"nothing kept, nothing stale", nothingYet, false, std::nullopt},
    };
    // Each case checks both the flag and what currentValue exposes; a stale value yields nullopt.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.isStale(), c.stale);
        EXPECT_EQ(c.value.currentValue(), c.current);
    }
    EXPECT_EQ(loadingApril.value(), QString("3월"));  // still there to show
    // Loading-after differs from attaching march as the previous of a plain loading value; the two
    // compare unequal.
    EXPECT_FALSE(loadingApril == AsyncValue<QString>::loading().withPrevious(march));
}

// The month a page shows and its live record, one stream per month: the case where a dialog opened
// right after a month change could write the previous month's data onto the new month.
class MonthRecordTest : public ::testing::Test {
protected:
    // One controller per month key; operator[] creates a controller the first time a month is
    // watched.
    std::map<QString, StreamController<QString>> monthStreams;
    StateProvider<QString> selectedMonth{[](Ref&) { return QString("2026-03"); }};
    // Rebuilt whenever selectedMonth changes, switching to that month's stream.
    StreamProvider<QString> monthRecord{
        [this](Ref& ref) { return monthStreams[ref.watch(selectedMonth)].stream(); }};
    QMap<QString, QString> savedNotes;  // month -> note: what the write below stored

    // A write the way a dialog does it: from the shown record, to the selected month; refused while
    // the record is not the selected month's.
    bool saveNoteFromShownRecord(ProviderContainer& container) {
        // currentValue is empty while loading or stale, so a record kept from the previous month
        // is refused.
        const auto record = container.read(monthRecord).currentValue();
        if (!record)
            return false;
        // Saved under the month selected now; the check above means the record belongs to that
        // month.
        savedNotes[container.read(selectedMonth)] = *record + " 메모";
        return true;
    }
};

TEST_F(MonthRecordTest, AfterAMonthChangeTheKeptRecordIsStaleUntilTheNewMonthArrives) {
    ProviderContainer container;
    auto watching = container.listenForChanges(monthRecord, [] {});
    monthStreams["2026-03"].add("3월 기록");
    EXPECT_FALSE(container.read(monthRecord).isStale());

    // The switch keeps the previous month's record as a stale loading value: value still shows it,
    // currentValue hides it.
    container.read(selectedMonth.notifier).setState("2026-04");
    EXPECT_TRUE(container.read(monthRecord).isLoading());
    EXPECT_TRUE(container.read(monthRecord).isStale());
    EXPECT_EQ(container.read(monthRecord).value(), QString("3월 기록"));
    EXPECT_FALSE(saveNoteFromShownRecord(container));
    // An error for the new month leaves the old record stale, so writing stays refused.
    monthStreams["2026-04"].addError(failure("offline"));
    EXPECT_TRUE(container.read(monthRecord).isStale());
    EXPECT_FALSE(saveNoteFromShownRecord(container));
    EXPECT_TRUE(savedNotes.isEmpty());

    // Only the new month's own answer makes the value current and the write allowed.
    monthStreams["2026-04"].add("4월 기록");
    EXPECT_FALSE(container.read(monthRecord).isStale());
    EXPECT_EQ(container.read(monthRecord).currentValue(), QString("4월 기록"));
    EXPECT_TRUE(saveNoteFromShownRecord(container));
    EXPECT_EQ(savedNotes, (QMap<QString, QString>{{"2026-04", "4월 기록 메모"}}));
}

TEST_F(MonthRecordTest, ListenersHearTheStaleStateAndThenTheCurrentOne) {
    ProviderContainer container;
    QStringList heard;
    auto listening = container.listen(monthRecord, [&](const std::optional<AsyncValue<QString>>&,
                                                       const AsyncValue<QString>& next) {
        // value is optional; "-" stands for no value.
        heard.append(QString("%1 %2").arg(next.value().value_or("-"), next.isStale() ? "stale" : "current"));
    });
    monthStreams["2026-03"].add("3월");
    container.read(selectedMonth.notifier).setState("2026-04");
    monthStreams["2026-04"].add("4월");
    // Three notifications: the first record, the same record marked stale on the month switch,
    // then the new month's record.
    EXPECT_EQ(heard, QStringList({"3월 current", "3월 stale", "4월 current"}));
}

TEST(FamilyStalenessTest, AnotherArgumentNeverShowsAValueAndAMemberRebuiltByItsInputIsStale) {
    std::map<std::pair<int, QString>, StreamController<QString>> streams;
    StateProvider<int> schoolYear([](Ref&) { return 2026; });
    StateProvider<QString> selectedMonth([](Ref&) { return QString("03"); });
    // Each member's stream is keyed by the pair of its argument and the watched school year.
    StreamProviderFamily<QString, QString> monthRecords([&](Ref& ref, const QString& month) {
        return streams[{ref.watch(schoolYear), month}].stream();
    });
    Provider<AsyncValue<QString>> shownMonth(
        [&](Ref& ref) { return ref.watch(monthRecords(ref.watch(selectedMonth))); });
    ProviderContainer container;
    auto watching = container.listenForChanges(shownMonth, [] {});
    streams[{2026, "03"}].add("2026년 3월");

    // A different argument is a different member, built fresh, so it has no value at all rather
    // than a stale one.
    container.read(selectedMonth.notifier).setState("04");
    EXPECT_FALSE(container.read(shownMonth).hasValue());
    streams[{2026, "04"}].add("2026년 4월");

    // The member for 04 watched schoolYear, so this rebuilds that same member and keeps its old
    // value as stale.
    container.read(schoolYear.notifier).setState(2027);
    EXPECT_TRUE(container.read(shownMonth).isStale());
    EXPECT_EQ(container.read(shownMonth).currentValue(), std::nullopt);
    streams[{2027, "04"}].add("2027년 4월");
    EXPECT_EQ(container.read(shownMonth).currentValue(), QString("2027년 4월"));
}

// Answers `value` on a later turn of the event loop.
QCoro::Task<int> answerOnTheNextTurn(int value) {
    // A zero-length sleep still resumes on a later turn, so the answer is never ready during the
    // build.
    auto nextTurn = QCoro::sleepFor(std::chrono::milliseconds(0));
    co_await nextTurn;
    co_return value;
}

TEST(FutureProviderStalenessTest, ARebuildKeepsTheLastAnswerAsStaleUntilTheNewAnswer) {
    StateProvider<int> request([](Ref&) { return 1; });
    // Answers request × 100: 100 first, 200 once the request becomes 2.
    FutureProvider<int> answer([&](Ref& ref) { return answerOnTheNextTurn(ref.watch(request) * 100); });
    ProviderContainer container;
    auto watching = container.listenForChanges(answer, [] {});
    // waitUntil pumps events until the future has answered.
    ASSERT_TRUE(test::waitUntil([&] { return container.read(answer).hasValue(); }));
    EXPECT_EQ(container.read(answer).currentValue(), 100);

    container.read(request.notifier).setState(2);
    EXPECT_TRUE(container.read(answer).isStale());
    EXPECT_EQ(container.read(answer).currentValue(), std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return !container.read(answer).isLoading(); }));
    EXPECT_FALSE(container.read(answer).isStale());
    EXPECT_EQ(container.read(answer).currentValue(), 200);
}

}  // namespace
}  // namespace quillory::state
