#pragma once

#include "app/features/class_log/utils/day_status.h"
#include "platform/state/state.h"

#include <QDate>

namespace quillory {

// The status of a calendar day from the school holidays and events of its month's calendar window and the
// semester settings. Lists still loading or failed count as empty, missing settings as no vacation days;
// the status corrects itself when they arrive. Entries live as long as the container.
extern const state::ProviderFamily<DayStatusInfo, QDate> dayStatusProvider;

}  // namespace quillory
