#pragma once

#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QStringList>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace quillory::ui {

// A value a theme carries beside the kit's own roles, such as the application's named colour set.
class ThemeExtension {
public:
    virtual ~ThemeExtension() = default;
};

// The named text styles every screen draws with.
enum class TextRole {
    Display,
    Title,
    Subtitle,
    BodyLarge,
    Body,
    BodySmall,
    Label,
    LabelStrong,
    Caption,
    Number,
    NumberSmall,
};
inline constexpr int kTextRoleCount = 11;

// The text colours a label can take from the theme.
enum class TextColor { Primary, Secondary, Tertiary, Accent, Error };
inline constexpr TextColor kTextColors[] = {TextColor::Primary, TextColor::Secondary, TextColor::Tertiary,
                                            TextColor::Accent, TextColor::Error};

struct TextStyle {
    QStringList families;
    int weight = 400;
    double pixelSize = 14;
    std::optional<double> height;         // line-height factor
    std::optional<double> letterSpacing;  // logical pixels

    QFont font(double scale = 1.0) const;
};

struct ThemeColors {
    QColor background;  // window and page
    QColor surface;     // cards, sidebars, dialogs, sheets
    QColor surfaceAlt;  // input fill, chips, message bars, hover
    QColor border;
    QColor text;
    QColor textSecondary;
    QColor textTertiary;
    QColor primary;         // the accent where it carries no text: focus rings, outlines, tracks, ticks
    QColor primaryText;     // the accent as text on background, surface and surfaceAlt: text buttons, links
    QColor primaryFill;     // the accent under a label: filled buttons, a selected chip, segment or day
    QColor onPrimary;       // text and marks drawn on the accent
    QColor onFilledButton;  // label and icon of a filled button (drawn on `primaryFill`)
    QColor secondary;       // selected segments
    QColor error;
    QColor onError;
    QColor successBg, successFg;
    QColor infoBg, infoFg;
    QColor errorBg, errorFg;
    std::optional<QColor> fieldOutline;  // a text field's resting outline; none when absent
};

// Everything the kit's widgets take their look from. Immutable once built; share it by pointer.
struct Theme {
    bool dark = true;
    ThemeColors colors;
    std::array<TextStyle, kTextRoleCount> text;
    double textScale = 1.0;
    std::vector<std::shared_ptr<const ThemeExtension>> extensions;

    const TextStyle& style(TextRole role) const { return text[static_cast<int>(role)]; }
    // The role's font with the theme's text scale applied.
    QFont font(TextRole role) const { return style(role).font(textScale); }
    QColor textColor(TextColor color) const;

    template <typename T>
    const T* extension() const {
        for (const auto& candidate : extensions) {
            if (auto* found = dynamic_cast<const T*>(candidate.get()))
                return found;
        }
        return nullptr;
    }

    std::shared_ptr<const Theme> withTextScale(double scale) const;
};

using ThemePtr = std::shared_ptr<const Theme>;

// Gives `root` and everything below it this theme (style sheet, palette and the value themeOf finds).
void applyTheme(QWidget* root, ThemePtr theme);
// The theme of the nearest ancestor (or the widget itself) that has one, else the application default.
const Theme& themeOf(const QWidget* widget);
ThemePtr themePtrOf(const QWidget* widget);
// The theme used where no ancestor carries one.
void setDefaultTheme(ThemePtr theme);

// Whether a custom-drawn control shows its focus ring: focused, and focus last moved by the keyboard.
bool showsFocusRing(const QWidget* widget);

// Sets a property the style sheet selects on ("error", "variant", ...) and restyles the widget by it.
void setStyleProperty(QWidget* widget, const char* name, const QVariant& value);

// Marks a widget to be drawn with a text style and colour of the theme (through the style sheet).
void setTextRole(QWidget* widget, TextRole role);
void setTextColor(QWidget* widget, TextColor color);

}  // namespace quillory::ui

Q_DECLARE_METATYPE(quillory::ui::ThemePtr)
