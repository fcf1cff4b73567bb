/*
 * Draws glyphs of the icon font, either once into a pixmap-backed QIcon or over a tool button on
 * each of its paints.
 */
#include "platform/ui/icons.h"

#include "platform/ui/theme.h"

#include <QPainter>
#include <QPixmap>

namespace quillory::ui {

QString iconFontFamily() {
    return QStringLiteral("Material Icons");
}

QFont iconFont(double pixelSize) {
    QFont font(iconFontFamily());
    // Rounded and kept at least 1 pixel; with no font merging, a code point the font lacks is not
    // drawn from another font.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QIcon glyphIcon(char16_t glyph, const QColor& color, int pixelSize) {
    // Twice the size at device pixel ratio 2, so the logical size stays pixelSize and the glyph is
    // sharp on dense screens; e.g. 24 gives a 48×48 pixmap.
    QPixmap pixmap(pixelSize * 2, pixelSize * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(iconFont(pixelSize));
    painter.setPen(color);
    painter.drawText(QRect(0, 0, pixelSize, pixelSize), Qt::AlignCenter, QString(QChar(glyph)));
    return QIcon(pixmap);
}

IconButton::IconButton(char16_t glyph, const QString& tooltip, QWidget* parent)
    : QToolButton(parent), glyph_(glyph) {
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    setAutoRaise(true);
}

void IconButton::setGlyph(char16_t glyph) {
    glyph_ = glyph;
    update();
}

void IconButton::setGlyphSize(int pixelSize) {
    glyphSize_ = pixelSize;
    update();
}

void IconButton::setGlyphColor(std::optional<QColor> color) {
    glyphColor_ = color;
    update();
}

void IconButton::paintEvent(QPaintEvent* event) {
    // The base class draws the frame and hover background first, so the glyph lies on top.
    QToolButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(iconFont(glyphSize_));
    painter.setPen(glyphColor_.value_or(themeOf(this).colors.textSecondary));
    painter.drawText(rect(), Qt::AlignCenter, QString(QChar(glyph_)));
}

}  // namespace quillory::ui
