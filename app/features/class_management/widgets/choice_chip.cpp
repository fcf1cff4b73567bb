/*
 * A chip whose selected fill is read from the context's colour set through a member pointer, and
 * read again when its style or parent changes.
 */
#include "app/features/class_management/widgets/choice_chip.h"

#include <QEvent>

namespace quillory {

ChoiceChip::ChoiceChip(const QString& text, GlyphLabel::ColorPick tone, QWidget* parent)
    : ui::Chip(text, parent), tone_(tone) {
    setFocusPolicy(Qt::StrongFocus);
    tint();
}

void ChoiceChip::changeEvent(QEvent* event) {
    ui::Chip::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::ParentChange)
        tint();
}

void ChoiceChip::tint() {
    setTint(ui::ChipTint{AppColorsContext::colors(this).*tone_});
}

}  // namespace quillory
