#pragma once

// The channels between the native plug-ins and their app-side clients (platform/plugins/clients/,
// whose headers describe the messages).
namespace quillory::plugins::channels {

inline constexpr char fileSelector[] = "quillory/file_selector";
inline constexpr char printing[] = "quillory/printing";
inline constexpr char screenInfo[] = "quillory/screen_info";
inline constexpr char share[] = "quillory/share";
inline constexpr char urlLauncher[] = "quillory/url_launcher";
inline constexpr char windowManager[] = "quillory/window_manager";
inline constexpr char windowManagerEvents[] = "quillory/window_manager/events";

}  // namespace quillory::plugins::channels
