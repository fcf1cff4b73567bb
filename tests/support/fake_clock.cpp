/*
 * Installs the fake as the process clock for its lifetime, then clears it.
 */
#include "tests/support/fake_clock.h"

namespace quillory::test {

FakeClock::FakeClock(QDateTime now) : now_(std::move(now)) {
    Clock::install(this);
}

FakeClock::~FakeClock() {
    Clock::install(nullptr);
}

}  // namespace quillory::test
