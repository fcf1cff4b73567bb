#include "host/store_start.h"

#include "host/running_copy.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

namespace quillory::host {

using cloud_native::StoreRefused;

StoreStart openStoreOrHandOver(const cloud_native::CloudServicesOptions& options,
                               std::chrono::milliseconds patience) {
    const QDeadlineTimer deadline(patience);
    for (;;) {
        try {
            return StoreStart{std::make_unique<cloud_native::CloudServices>(options), std::nullopt, false};
        } catch (const StoreRefused& refusal) {
            if (refusal.reason() != StoreRefused::Reason::InUse)
                return StoreStart{nullptr, refusal, false};
            // The holder answers once its event loop runs; it may still be starting.
            if (RunningCopy::askToShow(refusal.filePath(), std::chrono::milliseconds(std::max<qint64>(
                                                               deadline.remainingTime(), 0))))
                return StoreStart{nullptr, std::nullopt, true};
            if (deadline.hasExpired())
                return StoreStart{nullptr, refusal, false};
            // Two starts that both found the lock taken back off for different times, so one of them
            // takes it on its next try.
            QThread::msleep(QRandomGenerator::global()->bounded(20, 120));
        }
    }
}

}  // namespace quillory::host
