#pragma once

#include "app/data/models/anecdotal_record.h"
#include "app/data/repositories/anecdotal_record_repository.h"
#include "platform/state/state.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace quillory {

// The records the page lists: of the selected pupil (none: every pupil), of the kind (none: every kind),
// whose content holds the query trimmed and lower-cased (empty: any content); newest date first.
QList<AnecdotalRecord> filterAnecdotalRecords(QList<AnecdotalRecord> records,
                                              const std::optional<QString>& studentId,
                                              const std::optional<AnecdotalRecordKind>& kind,
                                              const QString& query);

// How many records each pupil id has; a removed pupil's records still count under its old id.
QHash<QString, int> countAnecdotalRecordsByStudent(const QList<AnecdotalRecord>& records);

extern const state::Provider<std::shared_ptr<AnecdotalRecordRepository>> anecdotalRecordRepositoryProvider;

// Every record of the school year, newest date first; one empty list while nobody is signed in.
extern const state::StreamProvider<QList<AnecdotalRecord>> allAnecdotalRecordsProvider;

// Over the last list delivered (kept through a failure), empty before the first.
extern const state::Provider<QHash<QString, int>> anecdotalCountByStudentProvider;

// The page's choices; they outlive the page, a change of user and of school year. None: all.
extern const state::StateProvider<std::optional<QString>> selectedAnecdotalStudentIdProvider;
extern const state::StateProvider<std::optional<AnecdotalRecordKind>> anecdotalKindFilterProvider;
// As typed, untrimmed.
extern const state::StateProvider<QString> anecdotalSearchQueryProvider;

extern const state::Provider<QList<AnecdotalRecord>> filteredAnecdotalRecordsProvider;

}  // namespace quillory
