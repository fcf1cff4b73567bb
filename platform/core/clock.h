#pragma once

#include <QDateTime>

namespace quillory {

// The one source of "now" for everything that depends on the date; tests replace it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }

    static Clock& current();
    // Installs a clock for the process (tests); nullptr restores the system clock.
    static void install(Clock* clock);
};

}  // namespace quillory
