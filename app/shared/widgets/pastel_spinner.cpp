/*
 * Spinner whose arc colour is read through a member pointer from the widget's current colour set
 * each time arcColor is called.
 */
#include "app/shared/widgets/pastel_spinner.h"

namespace quillory {

PastelSpinner::PastelSpinner(int diameter, ColorPick color, QWidget* parent)
    : ui::Spinner(diameter, parent), color_(color) {}

QColor PastelSpinner::arcColor() const {
    return AppColorsContext::colors(this).*color_;
}

}  // namespace quillory
