#pragma once

#include "app/core/theme/app_colors_extension.h"

#include <QLabel>

namespace quillory {

// A line of plain text in one colour of the current colour set, picked when it is drawn, so it follows a
// theme change, and made readable on the surface it sits on: the coloured numbers and notes of the hours
// adjustment.
class ToneLabel : public QLabel {
    Q_OBJECT
public:
    using ColorPick = QColor AppColorsExtension::*;

    ToneLabel(const QString& text, ColorPick color, QWidget* parent = nullptr);

    ColorPick color() const { return color_; }
    void setColor(ColorPick color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorPick color_;
};

}  // namespace quillory
