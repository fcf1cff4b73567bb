#pragma once

#include "app/data/models/end_term_checklist_state.h"
#include "app/data/repositories/repository_scope.h"
#include "platform/core/stream.h"

#include <QCoroTask>

namespace quillory {

// The ticks of the end-of-term checklist per semester (users/{uid}/years/{year}/endTermChecklist/{1|2},
// also for the demo account).
class EndTermChecklistRepository {
public:
    EndTermChecklistRepository(cloud::AuthClient* auth, cloud::CloudDatabase* database, int schoolYear);

    // The empty state while the semester's document does not exist.
    Stream<EndTermChecklistState> watch(int semester) const;
    // Ticking stores true; unticking removes the item.
    QCoro::Task<> setItem(bool checked, QString itemId, int semester) const;

private:
    cloud::DocumentReference semesterDoc(int semester) const;

    YearScope scope_;
};

}  // namespace quillory
