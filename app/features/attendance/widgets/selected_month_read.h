#pragma once

#include "app/data/models/attendance_month.h"

#include <optional>

namespace quillory {

class AsyncBody;

namespace state {
class Consumer;
}

// The selected month's attendance for a view that shows it: once read, the month; until then `body` shows
// a spinner, and after a failed read "출결을 불러오지 못했어요: …" with "다시 시도", never an empty month.
// Watches the month through `consumer`; the caller shows its content when a month comes back.
std::optional<AttendanceMonth> showSelectedMonthRead(state::Consumer& consumer, AsyncBody& body);

}  // namespace quillory
