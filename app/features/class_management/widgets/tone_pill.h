#pragma once

#include "app/shared/widgets/glyph_label.h"

#include <QWidget>

#include <optional>

namespace quillory {

// A short text on a pill tinted with a colour of the colour set (the text in that colour too), picked
// when drawn so it follows the theme; one line, cut with an ellipsis. Text is shown as typed, never as
// markup. Its accessible name is its text.
class TonePill : public QWidget {
    Q_OBJECT
public:
    struct Look {
        double fillOpacity = 0.18;
        std::optional<double> borderOpacity;  // no outline without one
        int pixelSize = 10;
        int weight = 700;
        QMargins inset{8, 1, 8, 1};
    };

    TonePill(const QString& text, GlyphLabel::ColorPick tone, Look look, QWidget* parent = nullptr);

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

    QString text_;
    GlyphLabel::ColorPick tone_;
    Look look_;
};

}  // namespace quillory
