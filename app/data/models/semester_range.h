#pragma once

#include <QDateTime>

namespace quillory {

// The stored start and end of one semester.
struct SemesterRange {
    QDateTime start;
    QDateTime end;
    friend bool operator==(const SemesterRange&, const SemesterRange&) = default;
};

}  // namespace quillory
