/*
 * Gives the current semester's range only while a user is signed in.
 */
#include "app/features/class_log/providers/signed_in_semester_range.h"

#include "app/data/providers/semester_providers.h"
#include "app/features/class_management/providers/signed_in_user.h"

namespace quillory {

std::optional<SemesterRange> signedInSemesterRange(state::Ref& ref) {
    // Both values are watched before choosing, so the dependencies stay the same whether or not
    // anyone is signed in.
    const bool signedIn = ref.watch(signedInUserIdProvider).has_value();
    const std::optional<SemesterRange> range = ref.watch(currentSemesterRangeProvider);
    return signedIn ? range : std::nullopt;
}

}  // namespace quillory
