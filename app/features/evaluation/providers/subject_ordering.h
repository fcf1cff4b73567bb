#pragma once

#include "app/data/models/evaluation_area.h"
#include "app/data/models/timetable_entry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillory {

// The subjects the homeroom timetable teaches: trimmed, without the creative-activity cells, each once,
// ascending by code unit.
QStringList timetableSubjectsOf(const QList<TimetableEntry>& entries);

// `subjects` in the stored order: the stored names that are still listed keep their order (a repeat or a
// name no longer listed is skipped), the others follow ascending by code unit.
QStringList orderSubjects(const QStringList& subjects, const QStringList& storedOrder);

// The order to store after a drag from `from` to `to` in the shown list (`to` counted before the item
// leaves, as a drop position): the new shown order, then the stored names not shown now (another school
// year's subjects), in their old order.
QStringList reorderedSubjectOrder(const QStringList& shown, int from, int to, const QStringList& storedOrder);

// The area a subject view shows: the chosen one while the plan still has it, else the first.
std::optional<QString> effectiveAreaId(const QList<EvaluationArea>& areas,
                                       const std::optional<QString>& chosen);

// A new area's order: one more than the largest, 0 for the first.
int nextAreaOrder(const QList<EvaluationArea>& areas);

}  // namespace quillory
