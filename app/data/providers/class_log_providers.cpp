/*
 * Builds the class-log repository for the signed-in user's active school year and exposes a live
 * list of the selected week's entries. Because both the repository and the selected Monday are
 * watched, a change to either rebuilds the list.
 */
#include "app/data/providers/class_log_providers.h"

namespace quillory {

Stream<QList<ClassLogEntry>> watchClassLogsForSelectedWeek(state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<ClassLogEntry>());
    return ref.watch(classLogRepositoryProvider)->watchWeek(ref.watch(selectedWeekProvider));
}

const state::Provider<std::shared_ptr<ClassLogRepository>> classLogRepositoryProvider([](state::Ref& ref) {
    return std::make_shared<ClassLogRepository>(ref.watch(firebaseAuthProvider), ref.watch(firestoreProvider),
                                                ref.watch(activeSchoolYearProvider));
});

const state::StreamProvider<QList<ClassLogEntry>> classLogsForWeekProvider(&watchClassLogsForSelectedWeek);

}  // namespace quillory
