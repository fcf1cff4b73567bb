#pragma once

#include "app/data/models/school_event.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/data/repositories/school_event_repository.h"
#include "platform/state/state.h"

#include <QList>

#include <memory>

namespace quillory {

extern const state::Provider<std::shared_ptr<SchoolEventRepository>> schoolEventRepositoryProvider;

// Every school event of the active school year by date; a single empty list while nobody is signed in.
Stream<QList<SchoolEvent>> watchAllSchoolEvents(state::Ref& ref);
extern const state::StreamProvider<QList<SchoolEvent>> allSchoolEventsProvider;

}  // namespace quillory
