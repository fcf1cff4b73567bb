#include "app/features/class_management/providers/school_event_providers.h"

namespace quillory {

Stream<QList<SchoolEvent>> watchAllSchoolEvents(state::Ref& ref) {
    if (!isSignedIn(ref))
        return state::streamOf(QList<SchoolEvent>());
    return ref.watch(schoolEventRepositoryProvider)->watchAll();
}

const state::Provider<std::shared_ptr<SchoolEventRepository>> schoolEventRepositoryProvider(
    &buildYearRepository<SchoolEventRepository>);

const state::StreamProvider<QList<SchoolEvent>> allSchoolEventsProvider(&watchAllSchoolEvents);

}  // namespace quillory
