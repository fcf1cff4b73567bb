/*
 * Maps each of the sixteen attendance marks to its stored name by its position in a name table,
 * and lists the marks in enum order so that lookups can scan them.
 */
#include "app/data/models/attendance_mark.h"

#include <utility>

namespace quillory {

namespace {

// Indexed by the enum value, so this order must match the enumerators exactly; reordering either
// side would store marks under the wrong names.
constexpr std::array<const char*, AttendanceMark::count> kNames{
    "sickAbsent",     "unauthorizedAbsent",     "otherAbsent",     "acknowledgedAbsent",
    "sickLate",       "unauthorizedLate",       "otherLate",       "acknowledgedLate",
    "sickEarlyLeave", "unauthorizedEarlyLeave", "otherEarlyLeave", "acknowledgedEarlyLeave",
    "sickResult",     "unauthorizedResult",     "otherResult",     "acknowledgedResult",
};

// Expands 0..count-1 at compile time into marks of those enum values, which gives the array in
// enum order.
template <std::size_t... Index>
constexpr std::array<AttendanceMark, sizeof...(Index)> marksInOrder(std::index_sequence<Index...>) {
    return {AttendanceMark(static_cast<AttendanceMark::Value>(Index))...};
}

}  // namespace

const std::array<AttendanceMark, AttendanceMark::count>& AttendanceMark::values() {
    static constexpr auto all = marksInOrder(std::make_index_sequence<count>{});
    return all;
}

// A linear scan of the sixteen names. A missing code gives none, and so does one that matches no
// name, including a name that differs only in case.
std::optional<AttendanceMark> AttendanceMark::fromCode(const std::optional<QString>& code) {
    if (!code)
        return std::nullopt;
    for (AttendanceMark mark : values()) {
        if (*code == QLatin1String(kNames[static_cast<std::size_t>(mark.value())]))
            return mark;
    }
    return std::nullopt;
}

QString AttendanceMark::name() const {
    return QString::fromLatin1(kNames[static_cast<std::size_t>(value_)]);
}

}  // namespace quillory
