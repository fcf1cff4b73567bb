#pragma once

#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/chip.h"

namespace quillory {

// A chip filled with a colour of the colour set when selected (the kit's chip tint, picked again when the
// theme changes). Whether it is selected is its owner's business: a tap only emits `clicked`, so choosing
// the chosen one again never turns it off.
class ChoiceChip : public ui::Chip {
    Q_OBJECT
public:
    ChoiceChip(const QString& text, GlyphLabel::ColorPick tone, QWidget* parent = nullptr);

    void setSelected(bool selected) { setChecked(selected); }
    bool isSelected() const { return isChecked(); }

protected:
    void nextCheckState() override {}
    void changeEvent(QEvent* event) override;

private:
    void tint();

    GlyphLabel::ColorPick tone_;
};

}  // namespace quillory
