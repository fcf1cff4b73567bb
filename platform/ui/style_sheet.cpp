/*
 * Turns a Theme into the QPalette and the style sheet text that draw Qt's widgets and the kit's
 * own. styleSheetFor appends blocks of rules to one string: first the base colour and Body font
 * for every widget, then one rule for each textRole and textColor value that styleSheetName gives,
 * then rules for buttons, fields, scroll bars, menus and the remaining widgets. Colours are
 * written through styleSheetColor, and the paddings of buttons and fields are scaled by the
 * theme's textScale and rounded.
 */
#include "platform/ui/style_sheet.h"

#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
#include "platform/ui/text_size.h"

#include <QStringList>

namespace quillory::ui {
namespace {

// Quotes each family and joins them, so families A and B give font-family: "A", "B"; the pixel
// size is the style's own, passed through scaledTextPixelSize with the scale.
QString fontDeclarations(const TextStyle& style, double scale) {
    QStringList quoted;
    for (const QString& family : style.families)
        quoted << QLatin1Char('"') + family + QLatin1Char('"');
    return QStringLiteral("font-family: %1; font-size: %2px; font-weight: %3;")
        .arg(quoted.join(QStringLiteral(", ")))
        .arg(scaledTextPixelSize(style.pixelSize, scale))
        .arg(style.weight);
}

// These are the eleven roles that styleSheetName names; a role missing from this list gets no rule
// of its own, and its widgets keep the base Body font.
constexpr TextRole kAllRoles[] = {
    TextRole::Display, TextRole::Title,     TextRole::Subtitle,    TextRole::BodyLarge,
    TextRole::Body,    TextRole::BodySmall, TextRole::Label,       TextRole::LabelStrong,
    TextRole::Caption, TextRole::Number,    TextRole::NumberSmall,
};

// A filled button's fill under the pointer: a shade further from its label, so the label reads at least as
// well as at rest.
QColor hoverFill(const QColor& fill, const QColor& label) {
    // For example, a light label on a dark fill makes the hover fill darker(110), its brightness
    // divided by 1.1, while a dark label on a light fill gets lighter(110) instead.
    return relativeLuminance(label) > relativeLuminance(fill) ? fill.darker(110) : fill.lighter(110);
}

}  // namespace

// Each string must equal the textRole value that widgets set, because the sheet's selectors
// compare the two as written.
const char* styleSheetName(TextRole role) {
    switch (role) {
        case TextRole::Display:
            return "display";
        case TextRole::Title:
            return "title";
        case TextRole::Subtitle:
            return "subtitle";
        case TextRole::BodyLarge:
            return "bodyLarge";
        case TextRole::Body:
            return "body";
        case TextRole::BodySmall:
            return "bodySmall";
        case TextRole::Label:
            return "label";
        case TextRole::LabelStrong:
            return "labelStrong";
        case TextRole::Caption:
            return "caption";
        case TextRole::Number:
            return "number";
        case TextRole::NumberSmall:
            return "numberSmall";
    }
    // This is reached only for a value outside the enumerators, which then gets the Body rule's
    // name.
    return "body";
}

const char* styleSheetName(TextColor color) {
    switch (color) {
        case TextColor::Primary:
            return "primary";
        case TextColor::Secondary:
            return "secondary";
        case TextColor::Tertiary:
            return "tertiary";
        case TextColor::Accent:
            return "accent";
        case TextColor::Error:
            return "error";
    }
    // In the same way, an unknown colour is named primary.
    return "primary";
}

// Setting a role without naming a group covers every colour group, so widgets that paint from the
// palette rather than from the sheet pick up these colours.
QPalette paletteFor(const Theme& theme) {
    const ThemeColors& c = theme.colors;
    QPalette palette;
    palette.setColor(QPalette::Window, c.background);
    palette.setColor(QPalette::WindowText, c.text);
    palette.setColor(QPalette::Base, c.surface);
    palette.setColor(QPalette::AlternateBase, c.surfaceAlt);
    palette.setColor(QPalette::Text, c.text);
    palette.setColor(QPalette::Button, c.surfaceAlt);
    palette.setColor(QPalette::ButtonText, c.text);
    palette.setColor(QPalette::Highlight, c.primaryFill);
    palette.setColor(QPalette::HighlightedText, c.onPrimary);
    palette.setColor(QPalette::PlaceholderText, c.textTertiary);
    palette.setColor(QPalette::ToolTipBase, c.surfaceAlt);
    palette.setColor(QPalette::ToolTipText, c.text);
    palette.setColor(QPalette::Link, c.primaryText);
    palette.setColor(QPalette::Mid, c.border);
    palette.setColor(QPalette::Dark, c.border);
    // These disabled overrides must come after the all-group settings, which would otherwise
    // overwrite them; only the three text roles look different when disabled.
    palette.setColor(QPalette::Disabled, QPalette::Text, c.textTertiary);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, c.textTertiary);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, c.textTertiary);
    return palette;
}

QString styleSheetFor(const Theme& theme) {
    const ThemeColors& c = theme.colors;
    const double s = theme.textScale;
    auto font = [&](TextRole role) { return fontDeclarations(theme.style(role), s); };
    // Without a theme outline, the field keeps its 1 px border but makes it transparent, so the
    // resting field has the same size either way.
    const QString restingOutline =
        c.fieldOutline ? styleSheetColor(*c.fieldOutline) : QStringLiteral("transparent");

    QString sheet;
    // The type selector matches every widget; the attribute selectors below are more specific, so
    // a textRole or textColor value overrides this font or colour.
    sheet += QStringLiteral("QWidget { color: %1; %2 }\n").arg(styleSheetColor(c.text), font(TextRole::Body));
    for (TextRole role : kAllRoles) {
        sheet += QStringLiteral("*[textRole=\"%1\"] { %2 }\n").arg(styleSheetName(role), font(role));
    }
    // Each colour rule sets only color, so it combines with a textRole rule on the same widget.
    for (TextColor color : kTextColors) {
        sheet += QStringLiteral("*[textColor=\"%1\"] { color: %2; }\n")
                     .arg(styleSheetName(color), styleSheetColor(theme.textColor(color)));
    }

    // Tooltips take the alternate surface with a border, the same colours the palette gives
    // ToolTipBase and ToolTipText.
    sheet +=
        QStringLiteral("QToolTip { background: %1; color: %2; border: 1px solid %3; padding: 4px 8px; }\n")
            .arg(styleSheetColor(c.surfaceAlt), styleSheetColor(c.text), styleSheetColor(c.border));

    // Buttons: outlined by default; "filled", "danger" and "text" variants.
    sheet +=
        QStringLiteral(
            "QPushButton { color: %1; background: transparent; border: 1.2px solid %2; border-radius: 8px;"
            " padding: %5px %6px; %3 }\n"
            "QPushButton:hover { background: %4; }\n")
            .arg(styleSheetColor(c.text), styleSheetColor(c.border), font(TextRole::Label),
                 styleSheetColor(c.surfaceAlt))
            .arg(qRound(12 * s))
            .arg(qRound(24 * s));
    // QString::arg fills the lowest-numbered placeholders still left: the six colours take %1 to
    // %6, then 8·s and 12·s take %7 and %8, the alternate surface takes %9 and the primary text
    // colour %10. At a scale of 1.5 the text variant's padding is 12px 18px. The filled and danger
    // hovers come from hoverFill, which moves each fill away from its label colour.
    sheet += QStringLiteral(
                 "QPushButton[variant=\"filled\"] { background: %1; color: %2; border: none; }\n"
                 "QPushButton[variant=\"filled\"]:hover { background: %3; }\n"
                 "QPushButton[variant=\"danger\"] { background: %4; color: %5; border: none; }\n"
                 "QPushButton[variant=\"danger\"]:hover { background: %6; }\n"
                 "QPushButton[variant=\"text\"] { color: %10; background: transparent; border: none;"
                 " padding: %7px %8px; }\n"
                 "QPushButton[variant=\"text\"]:hover { background: %9; }\n")
                 .arg(styleSheetColor(c.primaryFill), styleSheetColor(c.onFilledButton),
                      styleSheetColor(hoverFill(c.primaryFill, c.onFilledButton)), styleSheetColor(c.error),
                      styleSheetColor(c.onError), styleSheetColor(hoverFill(c.error, c.onError)))
                 .arg(qRound(8 * s))
                 .arg(qRound(12 * s))
                 .arg(styleSheetColor(c.surfaceAlt))
                 .arg(styleSheetColor(c.primaryText));
    // A button that cannot be pressed looks it, whatever its variant: faint text, a filled one greyed.
    sheet += QStringLiteral(
                 "QPushButton:disabled, QPushButton[variant=\"text\"]:disabled { color: %1; }\n"
                 "QPushButton[variant=\"filled\"]:disabled, QPushButton[variant=\"danger\"]:disabled {"
                 " background: %2; color: %1; }\n")
                 .arg(styleSheetColor(c.textTertiary), styleSheetColor(c.surfaceAlt));
    // Tool buttons are flat unless their raised property is "true", which gives them the surface
    // colour and a border; both kinds hover in the alternate surface.
    sheet += QStringLiteral(
                 "QToolButton { background: transparent; border: none; border-radius: 8px; padding: 4px; }\n"
                 "QToolButton:hover { background: %1; }\n"
                 "QToolButton[raised=\"true\"] { background: %2; border: 1px solid %3; }\n"
                 "QToolButton[raised=\"true\"]:hover { background: %1; }\n")
                 .arg(styleSheetColor(c.surfaceAlt), styleSheetColor(c.surface), styleSheetColor(c.border));

    // Text fields: filled, rounded, outlined in the accent colour while focused.
    sheet += QStringLiteral(
                 "QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox, QComboBox {"
                 " background: %1; border: 1px solid %2; border-radius: 16px; padding: %6px %7px;"
                 " selection-background-color: %9; selection-color: %4; %5 }\n"
                 "QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus,"
                 " QComboBox:focus { border: 1.5px solid %3; }\n"
                 "QLineEdit[error=\"true\"], QPlainTextEdit[error=\"true\"] { border: 1.5px solid %8; }\n"
                 "QLineEdit[dense=\"true\"] { padding: 0px %6px; border-radius: %6px; }\n"
                 "QComboBox::drop-down { border: none; width: 24px; }\n")
                 .arg(styleSheetColor(c.surfaceAlt), restingOutline, styleSheetColor(c.primary),
                      styleSheetColor(c.onPrimary), font(TextRole::Body))
                 .arg(qRound(10 * s))
                 .arg(qRound(16 * s))
                 .arg(styleSheetColor(c.error), styleSheetColor(c.primaryFill));
    // A drop-down's list opens below its field as a scrolling list (not a menu of every item at once).
    sheet += QStringLiteral(
                 "QComboBox { combobox-popup: 0; }\n"
                 "QComboBox QAbstractItemView { background: %1; color: %2; border: 1px solid %3;"
                 " selection-background-color: %4; selection-color: %2; outline: none; padding: 4px; }\n"
                 "QComboBox QAbstractItemView::item { min-height: %5px; padding: 0px %6px;"
                 " border-radius: 8px; }\n")
                 .arg(styleSheetColor(c.surface), styleSheetColor(c.text), styleSheetColor(c.border),
                      styleSheetColor(c.surfaceAlt))
                 .arg(qRound(32 * s))
                 .arg(qRound(12 * s));

    // The bars are 6 px thin, with no arrow buttons (add-line and sub-line have zero size) and no
    // page track; the 3 px radius rounds the handle's ends. The handle is the alternate surface
    // made 40% brighter in a dark theme, while lighter(95) in a light theme yields a slightly
    // darker shade.
    sheet +=
        QStringLiteral(
            "QScrollBar:vertical { background: transparent; width: 6px; margin: 0; }\n"
            "QScrollBar:horizontal { background: transparent; height: 6px; margin: 0; }\n"
            "QScrollBar::handle { background: %1; border-radius: 3px; min-height: 24px; min-width: 24px; }\n"
            "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }\n"
            "QScrollBar::add-page, QScrollBar::sub-page { background: none; }\n"
            // Where two bars meet, the area beneath shows, as it does beside each bar.
            "QAbstractScrollArea::corner { background: transparent; border: none; }\n"
            "QScrollArea { background: transparent; border: none; }\n")
            .arg(styleSheetColor(c.surfaceAlt.lighter(theme.dark ? 140 : 95)));

    // Menus sit on the surface with a rounded border; the hovered item takes the alternate
    // surface, and separators reuse the border colour.
    sheet += QStringLiteral(
                 "QMenu { background: %1; border: 1px solid %2; border-radius: 8px; padding: 6px 0; }\n"
                 "QMenu::item { padding: 8px 24px 8px 16px; color: %3; background: transparent; }\n"
                 "QMenu::item:selected { background: %4; }\n"
                 "QMenu::item:disabled { color: %5; }\n"
                 "QMenu::separator { height: 1px; background: %2; margin: 4px 0; }\n")
                 .arg(styleSheetColor(c.surface), styleSheetColor(c.border), styleSheetColor(c.text),
                      styleSheetColor(c.surfaceAlt), styleSheetColor(c.textTertiary));

    // Qt style sheets write a namespaced class with -- in place of ::, so these selectors match
    // quillory::ui::Card and quillory::ui::Dialog. A Dialog whose placement property is "sheet"
    // rounds only its top corners.
    sheet +=
        QStringLiteral(
            "QFrame[divider=\"true\"] { background: %1; border: none; min-height: 1px; max-height: 1px; }\n"
            "quillory--ui--Card { background: %2; border-radius: 12px; }\n"
            "quillory--ui--Dialog { background: %2; border-radius: 12px; }\n"
            "quillory--ui--Dialog[placement=\"sheet\"] { border-bottom-left-radius: 0;"
            " border-bottom-right-radius: 0; border-top-left-radius: 20px; border-top-right-radius: 20px; "
            "}\n")
            .arg(styleSheetColor(c.border), styleSheetColor(c.surface));

    // The navigation bar is reached through QCalendarWidget's internal object name
    // qt_calendar_navigationbar; the alternate rows and the header sections share the alternate
    // surface.
    sheet +=
        QStringLiteral(
            "QCalendarWidget QWidget#qt_calendar_navigationbar { background: %1; }\n"
            "QCalendarWidget QToolButton { color: %2; %3 }\n"
            // The weekday names are the table's first row, painted with the alternate base.
            "QCalendarWidget QAbstractItemView { background: %1; color: %2; selection-background-color: %4;"
            " selection-color: %5; alternate-background-color: %7; outline: none; }\n"
            "QCalendarWidget QAbstractItemView:disabled { color: %6; }\n"
            "QHeaderView::section { background: %7; color: %8; border: none; padding: 6px; }\n")
            .arg(styleSheetColor(c.surface), styleSheetColor(c.text), font(TextRole::LabelStrong),
                 styleSheetColor(c.primaryFill), styleSheetColor(c.onPrimary),
                 styleSheetColor(c.textTertiary), styleSheetColor(c.surfaceAlt),
                 styleSheetColor(c.textSecondary));
    // The sheet is built anew on each call from the theme passed in, and nothing is cached.
    return sheet;
}

}  // namespace quillory::ui
