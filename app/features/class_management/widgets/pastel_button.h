#pragma once

#include "app/shared/widgets/glyph_label.h"

#include <QPushButton>

namespace quillory {

// The style of a button filled with a pastel colour: the fixed dark text 0xFF202124, readable on the
// pastel colours in both themes.
QString pastelButtonStyle(const QColor& fill);

// A push button filled with a pastel colour of the colour set, picked again when the theme changes.
class PastelButton : public QPushButton {
    Q_OBJECT
public:
    PastelButton(const QString& text, GlyphLabel::ColorPick fill, QWidget* parent = nullptr);
    // An icon of the icon font in the dark text colour.
    void setGlyph(char16_t glyph);

protected:
    void changeEvent(QEvent* event) override;

private:
    void restyle();

    GlyphLabel::ColorPick fill_;
    bool restyling_ = false;
};

}  // namespace quillory
