/*
 * Reads one value from the repository's month stream as a coroutine. It subscribes, waits for the
 * first value or error, and then cancels the subscription.
 */
#include "app/features/attendance/utils/attendance_month_read.h"

#include "platform/ui/result_sink.h"

#include <qcorosignal.h>

namespace quillory {

QCoro::Task<AttendanceMonth> readAttendanceMonth(std::shared_ptr<AttendanceRepository> repository,
                                                 QString monthId) {
    ui::ResultSink arrived;
    std::optional<AttendanceMonth> month;
    std::exception_ptr failure;
    StreamSubscription subscription = repository->watchMonth(monthId).listen(
        StreamObserver<AttendanceMonth>{[&](const AttendanceMonth& value) {
                                            month = value;
                                            arrived.deliver(true);
                                        },
                                        [&](std::exception_ptr error) {
                                            failure = error;
                                            arrived.deliver(false);
                                        },
                                        {}});
    // The stream may already have delivered during listen, so the wait happens only if nothing has
    // arrived yet.
    if (!month && !failure) {
        auto first = qCoro(&arrived, &ui::ResultSink::resultReady);
        co_await first;
    }
    // The subscription is cancelled before returning or throwing, so the callbacks, which hold
    // references to this frame's locals, are not called afterwards.
    subscription.cancel();
    if (failure)
        std::rethrow_exception(failure);
    co_return *month;
}

}  // namespace quillory
