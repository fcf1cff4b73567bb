#pragma once

namespace quillory {

// How the class log header arranges itself at a width `width` inside a window `windowWidth` wide.
struct ClassLogHeaderLayout {
    int padding = 16;
    bool tiny = false;  // densest buttons, icon buttons padded 4
    bool showsTitleIcon = true;
    bool showsTitle = true;
    bool compactButtons = false;  // icon buttons in place of text buttons
    bool shortWeekLabel = false;  // the short week label, dense
    bool compactAdhocButton = false;
    bool showsQuickAdd = false;

    static constexpr int kWide = 680;
    static constexpr int kTiny = 420;
    static constexpr int kAdhocText = 900;
    static constexpr int kNarrowWindow = 600;
};

ClassLogHeaderLayout classLogHeaderLayout(int width, int windowWidth);

}  // namespace quillory
