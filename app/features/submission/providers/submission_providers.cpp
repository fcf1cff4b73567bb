/*
 * Defines the submission page's state: the selected item's id, which starts as none; a repository
 * built for the school year; and the item stream, which reads that repository only while someone
 * is signed in.
 */
#include "app/features/submission/providers/submission_providers.h"

#include "app/data/providers/shared_data_providers.h"

namespace quillory {

const state::StateProvider<std::optional<QString>> selectedSubmissionIdProvider([](state::Ref&) {
    return std::optional<QString>();
});

const state::Provider<std::shared_ptr<SubmissionRepository>> submissionRepositoryProvider(
    &buildYearRepository<SubmissionRepository>);

const state::StreamProvider<QList<SubmissionItem>> submissionItemsProvider([](state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<SubmissionItem>());
    return ref.watch(submissionRepositoryProvider)->watchItems();
});

}  // namespace quillory
