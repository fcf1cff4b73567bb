#include "app/shared/widgets/pastel_spinner.h"

namespace quillory {

PastelSpinner::PastelSpinner(int diameter, ColorPick color, QWidget* parent)
    : ui::Spinner(diameter, parent), color_(color) {}

void PastelSpinner::paintEvent(QPaintEvent* event) {
    const QColor wanted = AppColorsContext::colors(this).*color_;
    if (wanted != shown_) {
        shown_ = wanted;
        setColor(wanted);
    }
    ui::Spinner::paintEvent(event);
}

}  // namespace quillory
