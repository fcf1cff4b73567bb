#pragma once

#include "platform/ui/theme.h"

namespace quillory {

// The named text styles. Each is made on its first read and kept for the process. "Paperlogy" styles are
// drawn with the shipped Pretendard at the same weight. Jua and Gowun Dodum ship too; a family that is not
// available (Gaegu) is fetched by the web-font loader in the background.
class AppTypography {
public:
    static const ui::TextStyle& notionDisplay();
    static const ui::TextStyle& notionTitle();
    static const ui::TextStyle& notionSubtitle();
    static const ui::TextStyle& notionBodyLarge();
    static const ui::TextStyle& notionBody();
    static const ui::TextStyle& notionBodySmall();
    static const ui::TextStyle& notionLabel();
    static const ui::TextStyle& notionLabelStrong();
    static const ui::TextStyle& notionCaption();
    static const ui::TextStyle& notionNumber();
    static const ui::TextStyle& notionNumberSmall();

    static const ui::TextStyle& displayLarge();
    static const ui::TextStyle& displayMedium();
    static const ui::TextStyle& headlineLarge();
    static const ui::TextStyle& headlineMedium();
    static const ui::TextStyle& titleLarge();
    static const ui::TextStyle& bodyLarge();
    static const ui::TextStyle& bodyMedium();
    static const ui::TextStyle& bodySmall();
    static const ui::TextStyle& labelLarge();
    static const ui::TextStyle& labelMedium();
    static const ui::TextStyle& handwriting();

    // Makes all twenty-two styles; a web-font family that is not available starts loading and nothing waits
    // for it.
    static void warmUp();

    static QStringList fallbackFamilies();
};

}  // namespace quillory
