#include "app/data/providers/class_log_providers.h"

namespace quillory {

Stream<QList<ClassLogEntry>> watchClassLogsForSelectedWeek(state::Ref& ref) {
    if (!signedInUid(ref.watch(authStateProvider)))
        return state::streamOf(QList<ClassLogEntry>());
    return ref.watch(classLogRepositoryProvider)->watchWeek(ref.watch(selectedWeekProvider));
}

}  // namespace quillory
