#pragma once

#include "app/data/models/anecdotal_record.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace quillory {

// What the record editor holds while it is open.
struct AnecdotalRecordDraft {
    QString content;  // as typed
    std::optional<QString> studentId;
    QDateTime date;  // a new record's moment of opening; a picked day at 00:00
    AnecdotalRecordKind kind = AnecdotalRecordKind::observation;

    // A new record (`initial` none) with the preset pupil, now and the first kind; or the record as stored.
    static AnecdotalRecordDraft of(const std::optional<AnecdotalRecord>& initial,
                                   std::optional<QString> presetStudentId, const QDateTime& now);
};

// Whether closing would lose something: typed content always; for a new record nothing else; for a
// stored one also another pupil, another kind or another calendar day (another time of the same day is
// no change).
bool hasUnsavedChanges(const std::optional<AnecdotalRecord>& initial, const AnecdotalRecordDraft& draft);

}  // namespace quillory
