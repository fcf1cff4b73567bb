/*
 * Builds the editor's starting draft from a stored record or from defaults. It also compares a
 * draft with that start to decide whether closing should ask first.
 */
#include "app/features/anecdotal_record/utils/anecdotal_record_draft.h"

namespace quillory {

AnecdotalRecordDraft AnecdotalRecordDraft::of(const std::optional<AnecdotalRecord>& initial,
                                              std::optional<QString> presetStudentId, const QDateTime& now) {
    if (!initial)
        return {QString(), std::move(presetStudentId), now, AnecdotalRecordKind::observation};
    // A stored record carries only a day, so the draft's time is set to midnight.
    return {initial->content, initial->studentId, QDateTime(initial->date, QTime(0, 0)), initial->kind};
}

bool hasUnsavedChanges(const std::optional<AnecdotalRecord>& initial, const AnecdotalRecordDraft& draft) {
    // For a new record the baseline is empty content, so any typed character counts as a change,
    // even a single space.
    if (draft.content != (initial ? initial->content : QString()))
        return true;
    if (!initial)
        return false;
    return draft.studentId != initial->studentId || draft.kind != initial->kind ||
           draft.date.date() != initial->date;
}

}  // namespace quillory
