/*
 * Builds the work log's state. An owner notifier remembers the last user who signed in. The four
 * choice providers watch that owner, so they are rebuilt with their start values whenever the
 * owner changes. The entry stream follows the signed-in user, and the filtered list and the
 * category counts both derive from the stream's last value. Categories come from a repository that
 * exists only while someone is signed in.
 */
#include "app/features/work_log/providers/work_log_providers.h"

#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/signed_in_user.h"
#include "app/features/work_log/utils/work_log_filter.h"

namespace quillory {
namespace {

// The last user who signed in, kept through a sign-out; it changes only when someone else signs in.
class WorkLogOwnerNotifier : public state::Notifier<std::optional<QString>> {
public:
    std::optional<QString> build() override {
        // Only a non-empty id is stored, so a sign-out leaves the previous owner in place.
        ref().listen(signedInUserIdProvider,
                     [this](const auto&, const std::optional<QString>& next) {
                         if (next)
                             setState(next);
                     });
        // Starts as the current user, which is none when nobody has signed in yet.
        return ref().read(signedInUserIdProvider);
    }
};

const state::NotifierProvider<WorkLogOwnerNotifier> workLogOwnerProvider;

// A choice that starts afresh for each new owner.
template <typename T>
state::StateProvider<T> ownersChoice(T start) {
    return state::StateProvider<T>([start](state::Ref& ref) {
        // The value is never used; watching it is what resets the choice to `start` when the owner
        // changes.
        ref.watch(workLogOwnerProvider);
        return start;
    });
}

QList<WorkLogEntry> lastDeliveredEntries(state::Ref& ref) {
    // Empty until the stream has delivered a value.
    return ref.watch(allWorkLogsProvider).valueOr({});
}

}  // namespace

const state::StateProvider<QString> workLogSearchQueryProvider = ownersChoice(QString());
const state::StateProvider<std::optional<QString>> workLogCategoryFilterProvider =
    ownersChoice(std::optional<QString>());
const state::StateProvider<bool> workLogIncludeCompletedProvider = ownersChoice(true);
const state::StateProvider<std::optional<QString>> selectedWorkLogIdProvider =
    ownersChoice(std::optional<QString>());

const state::StreamProvider<QList<WorkLogEntry>> allWorkLogsProvider([](state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<WorkLogEntry>());
    return ref.watch(workLogRepositoryProvider)->watchAll();
});

const state::Provider<QList<WorkLogEntry>> filteredWorkLogsProvider([](state::Ref& ref) {
    const WorkLogFilter filter{.category = ref.watch(workLogCategoryFilterProvider),
                               .includeCompleted = ref.watch(workLogIncludeCompletedProvider),
                               .search = ref.watch(workLogSearchQueryProvider)};
    // Uses the three choices but not the selection, so selecting an entry does not refilter the
    // list.
    return filterWorkLogs(lastDeliveredEntries(ref), filter);
});

const state::Provider<std::shared_ptr<WorkLogCategoryRepository>> workLogCategoryRepositoryProvider(
    [](state::Ref& ref) -> std::shared_ptr<WorkLogCategoryRepository> {
        const std::optional<QString> uid = ref.watch(signedInUserIdProvider);
        if (!uid)
            return nullptr;
        return std::make_shared<WorkLogCategoryRepository>(ref.watch(firestoreProvider), *uid);
    });

const state::StreamProvider<QStringList> workLogCategoriesProvider([](state::Ref& ref) {
    const auto repository = ref.watch(workLogCategoryRepositoryProvider);
    if (!repository)
        return state::streamOf(QStringList());
    return repository->watch();
});

const state::Provider<QMap<QString, int>> workLogCategoryCountsProvider(
    [](state::Ref& ref) { return openCountsByCategory(lastDeliveredEntries(ref)); });

}  // namespace quillory
