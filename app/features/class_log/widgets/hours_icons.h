#pragma once

namespace quillory::hours_icons {

// Glyphs of the icon font that only the hours panel and the adjustment dialog use.
inline constexpr char16_t barChart = 0xe26b;
inline constexpr char16_t menuBook = 0xea19;
inline constexpr char16_t undo = 0xe166;
inline constexpr char16_t preview = 0xf1c5;
inline constexpr char16_t insertChart = 0xe24b;

}  // namespace quillory::hours_icons
