/*
 * Tests that the provider joining both semesters' specialist timetables stays loading until both
 * semester streams have delivered, lists semester 1's entries before semester 2's, and reports
 * semester 1's error ahead of semester 2's. The per-semester provider is overridden so that
 * semester 1 reads one stream controller and semester 2 reads the other. Both also watch a local
 * counter provider, so setting the counter rebuilds both and restarts loading.
 */
#include "app/features/class_management/providers/specialist_providers.h"
#include "tests/support/stream_controller.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quillory {
namespace {

const auto reloadProvider = state::StateProvider<int>([](state::Ref&) { return 0; });

// Rethrows the stored error to recover its message. Only std::runtime_error is caught, which is
// the only error type this test adds.
std::string errorOf(const state::AsyncValue<QList<SpecialistTimetableEntry>>& value) {
    try {
        std::rethrow_exception(value.error());
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

TEST(SpecialistTimetableBothSemestersTest, JoinsWhenBothHaveArrivedAndReportsSemesterOneFirst) {
    test::StreamController<QList<SpecialistTimetableEntry>> first;
    test::StreamController<QList<SpecialistTimetableEntry>> second;
    state::ProviderContainer container{{
        specialistTimetableForSemesterProvider.overrideWith([&](state::Ref& ref, const int& semester) {
            ref.watch(reloadProvider);
            return semester == 1 ? first.stream() : second.stream();
        }),
    }};
    // Holds a listener on the joined provider while the test pushes events and reads it.
    auto both = container.listenForChanges(specialistTimetableBothSemestersProvider, [] {});
    const auto read = [&] { return container.read(specialistTimetableBothSemestersProvider); };

    const SpecialistTimetableEntry monday{1, 1, "음악", 3, 2};
    const SpecialistTimetableEntry friday{5, 2, "미술", 4, 1};
    EXPECT_TRUE(read().isLoading());
    first.add({monday});
    EXPECT_TRUE(read().isLoading());
    second.add({friday});
    EXPECT_EQ(read().value(), (QList<SpecialistTimetableEntry>{monday, friday}));

    // A reload of both, keeping their earlier lists, is loading again.
    container.read(reloadProvider.notifier).setState(1);
    // The rebuilt streams have not delivered yet, so the earlier lists are not enough to end
    // loading.
    EXPECT_TRUE(read().isLoading());
    second.add({});
    // Semester 2 arriving alone, even with an empty list, leaves the join loading until semester 1
    // arrives too.
    EXPECT_TRUE(read().isLoading());
    first.add({monday});
    // The empty semester 2 list adds nothing, so the join holds only monday.
    EXPECT_EQ(read().value(), QList<SpecialistTimetableEntry>{monday});

    second.addError(std::make_exception_ptr(std::runtime_error("semester 2")));
    EXPECT_EQ(errorOf(read()), "semester 2");
    first.addError(std::make_exception_ptr(std::runtime_error("semester 1")));
    // With both semesters in error, semester 1's message wins even though semester 2 failed first.
    EXPECT_EQ(errorOf(read()), "semester 1");
}

}  // namespace
}  // namespace quillory
