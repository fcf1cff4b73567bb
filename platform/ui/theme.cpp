#include "platform/ui/theme.h"

#include "platform/ui/overlay_host.h"
#include "platform/ui/style_sheet.h"
#include "platform/ui/text_size.h"
#include "platform/ui/theme_palette_property.h"

#include <QApplication>
#include <QHash>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace quillory::ui {
namespace {

// The widgets a theme was applied to, with their themes. Every painted cell and measured label looks its
// theme up through its parents, so a hash of pointers rather than a property: reading a property compares
// its name with every property of the widget's classes first.
QHash<const QWidget*, ThemePtr>& themedWidgets() {
    static QHash<const QWidget*, ThemePtr> widgets;
    return widgets;
}

// Before the application sets one: the platform palette's colours, so the kit still draws sensibly.
ThemePtr paletteTheme() {
    const QPalette palette = QApplication::palette();
    auto theme = std::make_shared<Theme>();
    theme->dark = palette.color(QPalette::Window).lightness() < 128;
    ThemeColors& c = theme->colors;
    c.background = palette.color(QPalette::Window);
    c.surface = palette.color(QPalette::Base);
    c.surfaceAlt = palette.color(QPalette::AlternateBase);
    c.border = palette.color(QPalette::Mid);
    c.text = palette.color(QPalette::WindowText);
    c.textSecondary = palette.color(QPalette::PlaceholderText);
    c.textTertiary = palette.color(QPalette::PlaceholderText);
    c.primary = c.primaryFill = palette.color(QPalette::Highlight);
    c.primaryText = palette.color(QPalette::Link);
    c.onPrimary = c.onFilledButton = palette.color(QPalette::HighlightedText);
    c.secondary = palette.color(QPalette::Highlight);
    c.error = c.errorFg = QColor(0xDC2626);
    c.onError = Qt::white;
    c.successBg = c.infoBg = c.errorBg = c.surfaceAlt;
    c.successFg = c.infoFg = c.text;
    for (TextStyle& style : theme->text)
        style.families = {QApplication::font().family()};
    return theme;
}

ThemePtr& defaultTheme() {
    static ThemePtr theme;
    return theme;
}

}  // namespace

int scaledTextPixelSize(double pixelSize, double scale) {
    const double floor = qMin(pixelSize, kMinimumScaledTextPixelSize);
    return qMax(1, qRound(qMax(pixelSize * scale, floor)));
}

QFont TextStyle::font(double scale) const {
    QFont font;
    font.setFamilies(families);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setPixelSize(scaledTextPixelSize(pixelSize, scale));
    if (letterSpacing)
        font.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing * scale);
    return font;
}

QColor Theme::textColor(TextColor color) const {
    switch (color) {
        case TextColor::Primary:
            return colors.text;
        case TextColor::Secondary:
            return colors.textSecondary;
        case TextColor::Tertiary:
            return colors.textTertiary;
        case TextColor::Accent:
            return colors.primaryText;
        case TextColor::Error:
            return colors.error;
    }
    return colors.text;
}

std::shared_ptr<const Theme> Theme::withTextScale(double scale) const {
    auto scaled = std::make_shared<Theme>(*this);
    scaled->textScale = scale;
    return scaled;
}

void applyTheme(QWidget* root, ThemePtr theme) {
    auto& themed = themedWidgets();
    if (!themed.contains(root))
        QObject::connect(root, &QObject::destroyed, [root] { themedWidgets().remove(root); });
    themed.insert(root, theme);
    const QPalette palette = paletteFor(*theme);
    root->setProperty(kThemePaletteProperty, palette);
    root->setPalette(palette);
    root->setStyleSheet(styleSheetFor(*theme));
    root->update();
}

ThemePtr themePtrOf(const QWidget* widget) {
    const auto& themed = themedWidgets();
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto it = themed.constFind(w); it != themed.cend())
            return *it;
    }
    ThemePtr& fallback = defaultTheme();
    if (!fallback)
        fallback = paletteTheme();
    return fallback;
}

const Theme& themeOf(const QWidget* widget) {
    // The pointer is held by the widget tree (or the default), so the reference outlives this call.
    return *themePtrOf(widget);
}

// Declared in overlay_host.h; defined here, beside the list of themed widgets.
QWidget* overlayHost(const QWidget* widget) {
    QWidget* host = widget->window();
    for (QWidget* w = const_cast<QWidget*>(widget); w; w = w->parentWidget()) {
        if (themedWidgets().contains(w))
            host = w;
        if (w->isWindow())
            break;
    }
    return host;
}

void setDefaultTheme(ThemePtr theme) {
    defaultTheme() = std::move(theme);
}

bool showsFocusRing(const QWidget* widget) {
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void setStyleProperty(QWidget* widget, const char* name, const QVariant& value) {
    widget->setProperty(name, value);
    // A widget not polished yet takes the property when it is.
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void setTextRole(QWidget* widget, TextRole role) {
    setStyleProperty(widget, "textRole", QString::fromLatin1(styleSheetName(role)));
}

void setTextColor(QWidget* widget, TextColor color) {
    setStyleProperty(widget, "textColor", QString::fromLatin1(styleSheetName(color)));
}

}  // namespace quillory::ui
