#pragma once

#include "app/data/models/school_event.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/data/repositories/school_event_repository.h"
#include "platform/state/state.h"

#include <QList>

#include <memory>

namespace quillory {

inline const auto schoolEventRepositoryProvider =
    state::Provider<std::shared_ptr<SchoolEventRepository>>(&buildYearRepository<SchoolEventRepository>);

// Every school event of the active school year by date; a single empty list while nobody is signed in.
Stream<QList<SchoolEvent>> watchAllSchoolEvents(state::Ref& ref);
inline const auto allSchoolEventsProvider = state::StreamProvider<QList<SchoolEvent>>(&watchAllSchoolEvents);

}  // namespace quillory
