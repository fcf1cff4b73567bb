#pragma once

#include "app/data/models/end_term_checklist_state.h"
#include "app/data/models/semester_settings.h"
#include "app/data/models/semester_task.h"
#include "app/data/repositories/end_term_checklist_repository.h"
#include "app/data/repositories/semester_task_repository.h"
#include "platform/state/state.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace quillory {

// The task filter's values, in the order of the filter bar.
inline const QString kTaskFilterAll = QStringLiteral("전체");
inline const QString kTaskFilterOpen = QStringLiteral("미완료");
inline const QString kTaskFilterDone = QStringLiteral("완료");

// The semester picked by hand on the end-of-term page (1 or 2); none while it is chosen automatically.
// Kept for the whole run.
extern const state::StateProvider<std::optional<int>> selectedEndTermSemesterProvider;

// The end-of-term page's own rule: the semester of `now` by the stored dates, 1 without settings, 1 in the
// summer break, 2 after semester 2, 1 before semester 1 or for dates out of order.
int autoDetectSemester(const QDateTime& now, const std::optional<SemesterSettings>& settings);

// The semester the page works on: the hand-picked one, else the automatic one, worked out when the choice
// or the semester settings change (not at midnight).
int computeEffectiveEndTermSemester(state::Ref& ref);
extern const state::Provider<int> effectiveEndTermSemesterProvider;

extern const state::Provider<std::shared_ptr<EndTermChecklistRepository>> endTermChecklistRepositoryProvider;

// The ticks of the effective semester; empty while nobody is signed in.
Stream<EndTermChecklistState> watchEndTermChecklist(state::Ref& ref);
extern const state::StreamProvider<EndTermChecklistState> endTermChecklistStateProvider;

extern const state::Provider<std::shared_ptr<SemesterTaskRepository>> semesterTaskRepositoryProvider;

// All tasks, oldest first; empty while nobody is signed in.
Stream<QList<SemesterTask>> watchAllSemesterTasks(state::Ref& ref);
extern const state::StreamProvider<QList<SemesterTask>> allSemesterTasksProvider;

// One of kTaskFilterAll, kTaskFilterOpen, kTaskFilterDone; kept for the whole run.
extern const state::StateProvider<QString> taskFilterProvider;

// The tasks a filter keeps, in their order: open ones for "미완료", completed ones for "완료", all otherwise.
QList<SemesterTask> filterSemesterTasks(const QList<SemesterTask>& tasks, const QString& filter);
// The filtered list the page shows; empty while the tasks load or failed.
extern const state::Provider<QList<SemesterTask>> filteredSemesterTasksProvider;

}  // namespace quillory
