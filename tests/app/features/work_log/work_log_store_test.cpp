/*
 * Exercises the work-log stores through a provider container backed by a cloud fixture. The tests
 * cover the category repository's add and remove rules as seen in the stored document, how the
 * category list reads a malformed document, which filter choices survive a sign-out, and how lists
 * and per-category counts follow stored entries. A new user is signed in before the container is
 * built. Tests wait on providers through until, which keeps a listener on each provider so that it
 * is evaluated and kept updated.
 */
#include "app/core/utils/stored_fields.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/work_log/providers/work_log_providers.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/isolated_settings.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

class WorkLogStoreTest : public ::testing::Test {
protected:
    // Members initialise in declaration order: cloud_ comes before uid_ and container_, so the
    // user is signed in and the cloud app exists by the time the container gets its overrides.
    WorkLogStoreTest() : uid_(cloud_.signInNewUser().uid), container_(withCloud()) {}

    template <typename P, typename Accept>
    typename P::Value until(const P& provider, Accept accept) {
        // The empty callback only holds a subscription; it is stored for the whole test so the
        // provider stays alive and keeps following the cloud.
        subscriptions_.push_back(container_.listen(provider, [](const auto&, const auto&) {}));
        // Polls until accept holds for the current value. On timeout it records a failure but
        // still returns the last value read.
        EXPECT_TRUE(test::waitUntil([&] { return accept(container_.read(provider)); }));
        return container_.read(provider);
    }
    // A user's category names live in one settings document, under an "items" array.
    QString categoriesPath() const { return "users/" + uid_ + "/settings/work_log_categories"; }
    QVariantList storedItems() {
        // Reads the raw stored array, so tests check what was written rather than what a provider
        // derived from it.
        return test::await(cloud_.db().doc(categoriesPath()).get()).data().value("items").toList();
    }
    std::shared_ptr<WorkLogCategoryRepository> repository() {
        return container_.read(workLogCategoryRepositoryProvider);
    }

    // Entry times in these tests are taken from this clock's now, keeping createdAt predictable.
    test::FakeClock clock_{QDateTime(QDate(2026, 4, 20), QTime(9, 0))};
    test::IsolatedSettings settings_;
    test::CloudFixture cloud_;
    QString uid_;
    state::ProviderContainer container_;
    std::vector<state::ProviderSubscription> subscriptions_;

private:
    // Points the container at the fixture's cloud app and gives it no shared preferences.
    std::vector<state::Override> withCloud() {
        return {cloudAppProvider.overrideWithValue(&cloud_.app()),
                sharedPreferencesProvider.overrideWithValue(nullptr)};
    }
};

TEST_F(WorkLogStoreTest, CategoriesAreAddedTrimmedOnceAndRemovedExactly) {
    // The repository exists once the sign-in state has arrived.
    ASSERT_NE(until(workLogCategoryRepositoryProvider,
                    [](const auto& repository) { return repository != nullptr; }),
              nullptr);
    // Names are stored trimmed. Names that trim to nothing (ideographic space with BOM, or empty)
    // are skipped, and re-adding an existing trimmed name adds no duplicate, so only two items
    // remain.
    test::await(repository()->add(QStringLiteral("  행정 ")));
    test::await(repository()->add(QStringLiteral("수업 준비")));
    test::await(repository()->add(QStringLiteral("\u3000\uFEFF")));
    test::await(repository()->add(QString()));
    test::await(repository()->add(QStringLiteral("행정")));
    EXPECT_EQ(storedItems(), (QVariantList{"행정", "수업 준비"}));

    // Removal matches exactly: a name with a leading space or an unknown name leaves the list
    // unchanged.
    test::await(repository()->remove(QStringLiteral(" 행정")));
    test::await(repository()->remove(QStringLiteral("없음")));
    EXPECT_EQ(storedItems(), (QVariantList{"행정", "수업 준비"}));
    // Removing and re-adding moves the name to the end, so stored order is insertion order.
    test::await(repository()->remove(QStringLiteral("행정")));
    test::await(repository()->add(QStringLiteral("행정")));
    EXPECT_EQ(storedItems(), (QVariantList{"수업 준비", "행정"}));
    EXPECT_EQ(
        until(workLogCategoriesProvider, [](const auto& names) { return names.valueOr({}).size() == 2; })
            .valueOr({}),
        (QStringList{"수업 준비", "행정"}));
}

TEST_F(WorkLogStoreTest, TheListSkipsOtherValuesAndKeepsTheLastOneWhenItemsIsNoList) {
    // Non-string items such as the number 3 are dropped from the list.
    cloud_.seed(categoriesPath(), {{"items", QVariantList{"행정", 3, "수업 준비"}}});
    EXPECT_EQ(
        until(workLogCategoriesProvider, [](const auto& names) { return names.hasValue(); }).valueOr({}),
        (QStringList{"행정", "수업 준비"}));
    // When items is not a list, the provider enters an error state, yet valueOr still yields the
    // last good list.
    cloud_.seed(categoriesPath(), {{"items", "행정"}});
    const auto failed = until(workLogCategoriesProvider, [](const auto& names) { return names.hasError(); });
    EXPECT_EQ(failed.valueOr({}), (QStringList{"행정", "수업 준비"}));
}

TEST_F(WorkLogStoreTest, ChoicesOutliveASignOutButNotAnotherUser) {
    // Moves all four choices away from their defaults.
    const auto set = [&] {
        container_.read(workLogSearchQueryProvider.notifier).setState(QStringLiteral("회의"));
        container_.read(workLogCategoryFilterProvider.notifier).setState(QStringLiteral("행정"));
        container_.read(workLogIncludeCompletedProvider.notifier).setState(false);
        container_.read(selectedWorkLogIdProvider.notifier).setState(QStringLiteral("w1"));
    };
    const auto kept = [&] {
        return container_.read(workLogSearchQueryProvider) == QStringLiteral("회의") &&
               container_.read(workLogCategoryFilterProvider) == QStringLiteral("행정") &&
               !container_.read(workLogIncludeCompletedProvider) &&
               container_.read(selectedWorkLogIdProvider) == QStringLiteral("w1");
    };
    // Defaults: empty search, no category filter, completed entries shown, nothing selected.
    const auto fresh = [&] {
        return container_.read(workLogSearchQueryProvider).isEmpty() &&
               !container_.read(workLogCategoryFilterProvider) &&
               container_.read(workLogIncludeCompletedProvider) &&
               !container_.read(selectedWorkLogIdProvider);
    };
    // Waits for the signed-in user's entries first, so the providers are alive before the choices
    // are set.
    until(allWorkLogsProvider, [](const auto& all) { return all.hasValue(); });
    set();
    const QString email = QStringLiteral("same@example.com");
    cloud_.signOut();
    // After sign-out the entry list empties while the choices stay as set.
    until(allWorkLogsProvider, [](const auto& all) { return all.hasValue() && all.value()->isEmpty(); });
    EXPECT_TRUE(kept());
    // A different uid signing in resets every choice.
    const cloud::AuthUser other = cloud_.signInNewUser(email);
    EXPECT_TRUE(test::waitUntil(fresh));
    set();
    cloud_.signOut();
    // Signs back in as the same user as before the sign-out, so the choices must survive; the uid
    // check below confirms which user is back.
    cloud_.signIn(email);
    // Events are drained instead of polling, since kept() already holds and any reset would have
    // to arrive through these events.
    test::drainEvents();
    EXPECT_TRUE(kept());
    EXPECT_EQ(signedInUid(container_.read(authStateProvider)), other.uid);
}

TEST_F(WorkLogStoreTest, ListsAndCountsFollowTheStoredEntries) {
    const auto repo = container_.read(workLogRepositoryProvider);
    const QDateTime now = clock_.now();
    // Adds two open uncategorised entries, one open entry in 행정 and one completed entry in 행정.
    for (const auto& [title, minutes, done, category] :
         QList<std::tuple<const char*, int, bool, const char*>>{
             {"a", 1, false, ""}, {"b", 2, false, ""}, {"c", 3, false, "행정"}, {"d", 4, true, "행정"}}) {
        test::await(repo->add(WorkLogEntry{.title = title,
                                           .createdAt = now.addSecs(minutes * 60),
                                           .isCompleted = done,
                                           .category = category}));
    }
    // Stored without a category at all: listed under "미지정" too.
    cloud_.seed("users/" + uid_ + "/years/" + QString::number(container_.read(activeSchoolYearProvider)) +
                    "/workLogs/bare",
                {{"title", "e"}, {"createdAt", stored::timestamp(now)}});
    // The uncategorised count reaches 3 only once the seeded entry is read, and the completed d
    // does not count toward 행정.
    const auto counts =
        until(workLogCategoryCountsProvider, [](const auto& counts) { return counts.value(QString()) == 3; });
    EXPECT_EQ(counts.value(QStringLiteral("행정")), 1);
    // An empty-string filter lists uncategorised entries newest first: b (09:02), a (09:01), then
    // e (09:00).
    container_.read(workLogCategoryFilterProvider.notifier).setState(QString());
    QStringList titles;
    for (const WorkLogEntry& entry : container_.read(filteredWorkLogsProvider))
        titles.append(entry.title);
    EXPECT_EQ(titles, (QStringList{"b", "a", "e"}));
}

}  // namespace
}  // namespace quillory
