/*
 * Tests provider families, which give each argument its own provider and its own state, along with
 * family overrides. The same argument returns the same provider object, and invalidating one
 * member rebuilds only that member.
 */
#include "platform/state/state.h"

#include "tests/support/stream_controller.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include <map>
#include <utility>

namespace quillory::state {
namespace {

TEST(FamilyTest, EachArgumentHasItsOwnProviderAndState) {
    std::map<int, int> builds;
    StateProvider<int> offset([](Ref&) { return 0; });
    ProviderFamily<int, int> scaled([&](Ref& ref, const int& factor) {
        ++builds[factor];
        // Only factor 2 watches offset, so after offset 5 it reads 25 while factor 1 stays at 10.
        return factor * 10 + (factor == 2 ? ref.watch(offset) : 0);
    });
    StateProviderFamily<QString, QDate> noteOfDay([](Ref&, const QDate& day) { return day.toString("M/d"); });
    ProviderContainer container;

    EXPECT_EQ(&scaled(1), &scaled(1));
    EXPECT_NE(static_cast<const ProviderBase*>(&scaled(1)), &scaled(2));
    EXPECT_EQ(container.read(scaled(1)), 10);
    EXPECT_EQ(container.read(scaled(2)), 20);

    container.read(offset.notifier).setState(5);
    container.invalidate(scaled(2));
    EXPECT_EQ(container.read(scaled(2)), 25);
    // Factor 1 keeps a single build while factor 2, the only member watching offset, reaches
    // three.
    EXPECT_EQ(builds, (std::map<int, int>{{1, 1}, {2, 3}}));

    const QDate monday(2026, 3, 2);
    // Setting one day's state leaves the next day on its default, the date printed as M/d, here
    // "3/3".
    container.read(noteOfDay(monday).notifier).setState("체육대회");
    EXPECT_EQ(container.read(noteOfDay(monday)), "체육대회");
    EXPECT_EQ(container.read(noteOfDay(monday.addDays(1))), "3/3");
}

TEST(FamilyTest, APairKeyedStreamFamilyListensPerArgument) {
    test::StreamController<int> first("2026-1"), second("2026-2");
    using Term = std::pair<int, int>;  // school year, semester
    StreamProviderFamily<int, Term> timetable(
        [&](Ref&, const Term& term) { return term.second == 1 ? first.stream() : second.stream(); });
    ProviderContainer container;
    // Each pair argument gets its own controller and one listener; data for the first term leaves
    // the second still loading.
    auto one = container.listenForChanges(timetable({2026, 1}), [] {});
    auto two = container.listenForChanges(timetable({2026, 2}), [] {});

    first.add(1);
    EXPECT_EQ(container.read(timetable({2026, 1})).value(), 1);
    EXPECT_TRUE(container.read(timetable({2026, 2})).isLoading());
    EXPECT_EQ(first.listenerCount(), 1);
    EXPECT_EQ(second.listenerCount(), 1);
}

TEST(FamilyTest, AFamilyOverrideReplacesEveryMember) {
    ProviderFamily<QString, int> semesterName(
        [](Ref&, const int& semester) { return QString("%1학기").arg(semester); });
    // An override given to the container replaces the builder for every argument there, while a
    // container without it keeps the original.
    ProviderContainer container(
        {semesterName.overrideWith([](Ref&, const int& semester) { return QString("S%1").arg(semester); })});
    ProviderContainer plain;

    EXPECT_EQ(container.read(semesterName(2)), "S2");
    EXPECT_EQ(plain.read(semesterName(2)), "2학기");
}

}  // namespace
}  // namespace quillory::state
