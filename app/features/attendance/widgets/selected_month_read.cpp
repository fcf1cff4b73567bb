#include "app/features/attendance/widgets/selected_month_read.h"

#include "app/core/utils/error_text.h"
#include "app/features/attendance/providers/attendance_month_providers.h"
#include "app/shared/widgets/async_body.h"
#include "platform/state/consumer.h"

namespace quillory {

std::optional<AttendanceMonth> showSelectedMonthRead(state::Consumer& consumer, AsyncBody& body) {
    const AttendanceMonthSelection selected = consumer.watch(selectedAttendanceMonthProvider);
    const auto month = consumer.watch(attendanceMonthProvider);
    // A stream that failed no longer follows the month, even when it had read it before.
    if (month.hasError()) {
        state::ProviderContainer* container = &consumer.container();
        body.showFailure(QStringLiteral("출결을 불러오지 못했어요: ") + errorText(month.error()),
                         [container] { container->invalidate(attendanceMonthProvider); });
        return std::nullopt;
    }
    // Right after a month change the provider still holds the previous month: never shown as this one.
    const std::optional<AttendanceMonth> current = month.currentValue();
    if (!current || current->id != selected.yearMonth()) {
        body.showLoading();
        return std::nullopt;
    }
    return current;
}

}  // namespace quillory
