#pragma once

#include "app/core/theme/app_colors_extension.h"
#include "platform/ui/spinner.h"

namespace quillory {

// A spinner in one colour of the current colour set (a card's pastel, say), picked when it is drawn, so it
// follows a theme change.
class PastelSpinner : public ui::Spinner {
    Q_OBJECT
public:
    using ColorPick = QColor AppColorsExtension::*;

    PastelSpinner(int diameter, ColorPick color, QWidget* parent = nullptr);

protected:
    QColor arcColor() const override;

private:
    ColorPick color_;
};

}  // namespace quillory
