#pragma once

// Icon-font glyphs only the evaluation pages draw.
namespace quillory::evaluation_glyphs {
inline constexpr char16_t moreVert = 0xe5d4;
inline constexpr char16_t dragIndicator = 0xe945;
inline constexpr char16_t playlistAdd = 0xe03b;
}  // namespace quillory::evaluation_glyphs
