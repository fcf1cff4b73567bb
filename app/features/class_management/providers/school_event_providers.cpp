#include "app/features/class_management/providers/school_event_providers.h"

namespace quillory {

Stream<QList<SchoolEvent>> watchAllSchoolEvents(state::Ref& ref) {
    if (!signedInUid(ref.watch(authStateProvider)))
        return state::streamOf(QList<SchoolEvent>());
    return ref.watch(schoolEventRepositoryProvider)->watchAll();
}

}  // namespace quillory
