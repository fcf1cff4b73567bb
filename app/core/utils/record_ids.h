#pragma once

#include <QString>

namespace quillory {

// "<first>_<second>" in decimal: the id of a weekday-period cell or of a grade-class pair.
inline QString numberPairId(int first, int second) {
    return QStringLiteral("%1_%2").arg(first).arg(second);
}

}  // namespace quillory
