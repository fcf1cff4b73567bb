#pragma once

#include "platform/ui/date_picker_dialog.h"

#include <QCoroTask>
#include <QDate>

#include <optional>

class QWidget;

namespace quillory {

// A pupil's birth date is offered from 1 January twenty years back to 1 January of this year.
ui::PickerRange birthDateRange();

// The picker of a pupil's birth date, opened on `current` (1 January ten years back when there is none),
// brought into the range; none when cancelled. A stored date outside the range stays until one is picked.
QCoro::Task<std::optional<QDate>> pickBirthDate(QWidget* context, std::optional<QDate> current);

}  // namespace quillory
