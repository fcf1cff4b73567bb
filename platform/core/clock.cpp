/*
 * current() returns the installed clock, or else the system clock. install keeps only the pointer,
 * so an installed clock must outlive its installation.
 */
#include "platform/core/clock.h"

namespace quillory {
namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

SystemClock systemClock;
Clock* installed = nullptr;

}  // namespace

Clock& Clock::current() {
    return installed ? *installed : systemClock;
}

void Clock::install(Clock* clock) {
    installed = clock;
}

}  // namespace quillory
