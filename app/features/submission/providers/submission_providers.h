#pragma once

#include "app/data/models/submission_item.h"
#include "app/data/repositories/submission_repository.h"
#include "platform/state/state.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace quillory {

// The item the page shows; shared by both layouts and kept when the page closes.
extern const state::StateProvider<std::optional<QString>> selectedSubmissionIdProvider;

extern const state::Provider<std::shared_ptr<SubmissionRepository>> submissionRepositoryProvider;

// Every item of the school year, newest first; one empty list while nobody is signed in.
extern const state::StreamProvider<QList<SubmissionItem>> submissionItemsProvider;

}  // namespace quillory
