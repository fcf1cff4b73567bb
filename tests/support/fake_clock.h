#pragma once

#include "platform/core/clock.h"

namespace quillory::test {

// Replaces the process clock while it lives.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime now);
    ~FakeClock() override;
    QDateTime now() const override { return now_; }
    void set(QDateTime now) { now_ = std::move(now); }
    void advanceSecs(qint64 seconds) { now_ = now_.addSecs(seconds); }

private:
    QDateTime now_;
};

}  // namespace quillory::test
