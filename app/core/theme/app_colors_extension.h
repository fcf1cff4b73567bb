#pragma once

#include "platform/ui/theme.h"

#include <QColor>

class QWidget;

namespace quillory {

// The twenty-six named colours of a theme; views read them through AppColorsContext::colors.
struct AppColorsExtension : ui::ThemeExtension {
    QColor background;
    QColor surface;
    QColor surfaceAlt;
    QColor border;
    QColor textPrimary;
    QColor textSecondary;
    QColor textTertiary;
    QColor pastelPink;
    QColor pastelPeach;
    QColor pastelYellow;
    QColor pastelMint;
    QColor pastelBlue;
    QColor pastelLavender;
    QColor accent;
    QColor success;
    QColor warning;
    QColor error;
    QColor info;
    QColor successBg;
    QColor successFg;
    QColor warningBg;
    QColor warningFg;
    QColor errorBg;
    QColor errorFg;
    QColor infoBg;
    QColor infoFg;

    static const AppColorsExtension& dark();
    static const AppColorsExtension& light();

    // Per-channel interpolation towards `other` at t; this set unchanged when `other` is another kind.
    AppColorsExtension lerp(const ui::ThemeExtension& other, double t) const;
};

// The named colours that text is written in: each reads at 4.5:1 on the page, on cards and on the
// alternate fill (the design's tone, deepened or lightened only as far as that asks).
inline constexpr QColor AppColorsExtension::*kTextTones[] = {
    &AppColorsExtension::textPrimary, &AppColorsExtension::textSecondary, &AppColorsExtension::textTertiary,
    &AppColorsExtension::error,       &AppColorsExtension::successFg,     &AppColorsExtension::warningFg,
    &AppColorsExtension::errorFg,     &AppColorsExtension::infoFg,
};

struct AppColorsContext {
    // The colour set of the theme that `context` is drawn with; the dark set when that theme has none.
    static const AppColorsExtension& colors(const QWidget* context);
};

}  // namespace quillory
