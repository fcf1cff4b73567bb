#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quillory {

enum class MarkGroup { absent, late, earlyLeave, result };

// One of the sixteen attendance marks, stored by value name: the four kinds sick, unauthorized, other
// and acknowledged in each of the groups absence, lateness, early leave and result, in this order.
class AttendanceMark {
public:
    enum Value {
        sickAbsent,
        unauthorizedAbsent,
        otherAbsent,
        acknowledgedAbsent,
        sickLate,
        unauthorizedLate,
        otherLate,
        acknowledgedLate,
        sickEarlyLeave,
        unauthorizedEarlyLeave,
        otherEarlyLeave,
        acknowledgedEarlyLeave,
        sickResult,
        unauthorizedResult,
        otherResult,
        acknowledgedResult,
    };
    static constexpr int count = 16;

    constexpr AttendanceMark(Value value) : value_(value) {}  // NOLINT: implicit, like the enumerators

    // All marks in their fixed order.
    static const std::array<AttendanceMark, count>& values();
    // The mark whose value name equals the text exactly, or none.
    static std::optional<AttendanceMark> fromCode(const std::optional<QString>& code);

    constexpr Value value() const { return value_; }
    QString name() const;
    MarkGroup group() const { return static_cast<MarkGroup>(static_cast<int>(value_) / 4); }

    friend constexpr bool operator==(AttendanceMark, AttendanceMark) = default;

private:
    Value value_;
};

}  // namespace quillory
