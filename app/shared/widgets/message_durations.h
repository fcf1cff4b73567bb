#pragma once

namespace quillory {

// How long the message bar shows a note: a short one confirms an action, a long one is there to be read.
inline constexpr int kShortMessageMs = 2000;
inline constexpr int kLongMessageMs = 4000;

}  // namespace quillory
