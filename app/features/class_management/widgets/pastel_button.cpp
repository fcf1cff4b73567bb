/*
 * Builds the style sheet of pastel-filled buttons and a button that applies it again with its
 * context's pastel whenever its style or parent changes.
 */
#include "app/features/class_management/widgets/pastel_button.h"

#include "app/core/theme/app_colors_extension.h"

#include "platform/ui/icons.h"

#include <QEvent>

namespace quillory {

namespace {

// The same colour as the sheet's #202124, for the glyph icons.
const QColor kTextOnPastel(0x20, 0x21, 0x24);

}  // namespace

QString pastelButtonStyle(const QColor& fill) {
    return QStringLiteral(
               "QPushButton { background: %1; color: #202124; border: none; border-radius: 8px; "
               "padding: 6px 14px; font-weight: 600; } QPushButton:disabled { color: rgba(32, 33, 36, 0.45); "
               "}")
        .arg(fill.name(QColor::HexRgb));
}

PastelButton::PastelButton(const QString& text, GlyphLabel::ColorPick fill, QWidget* parent)
    : QPushButton(text, parent), fill_(fill) {
    setCursor(Qt::PointingHandCursor);
    restyle();
}

void PastelButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    // restyling_ is set while the sheet is applied, because setting a style sheet sends a
    // StyleChange that would otherwise call restyle again.
    if ((event->type() == QEvent::StyleChange || event->type() == QEvent::ParentChange) && !restyling_)
        restyle();
}

void PastelButton::setGlyph(char16_t glyph) {
    setIcon(ui::glyphIcon(glyph, kTextOnPastel, 16));
    setIconSize(QSize(16, 16));
}

void PastelButton::restyle() {
    restyling_ = true;
    // fill_ picks the member from the colour set of this widget's context.
    setStyleSheet(pastelButtonStyle(AppColorsContext::colors(this).*fill_));
    restyling_ = false;
}

}  // namespace quillory
