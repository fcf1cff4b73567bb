#pragma once

#include "app/shared/widgets/glyph_label.h"

#include <QWidget>

namespace quillory {

// A short label on a pill in a colour of the colour set (picked when drawn, so it follows the theme), the
// text in that colour, one line, cut with an ellipsis; shown as written, never as markup. A badge sits on
// a pale fill of the colour; a chip takes the kit's soft chip tint (fill and outline). Its accessible
// name is its text.
class TonePill : public QWidget {
    Q_OBJECT
public:
    enum class Style { badge, chip };

    TonePill(const QString& text, GlyphLabel::ColorPick tone, Style style, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    void setTone(GlyphLabel::ColorPick tone);
    QColor toneColor() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont() const;
    QMargins inset() const;

    QString text_;
    GlyphLabel::ColorPick tone_;
    Style style_;
};

}  // namespace quillory
