#pragma once

#include "app/shared/widgets/glyph_label.h"

#include <QAbstractButton>

namespace quillory {

// A compact pill without a check mark. Selected it is filled and outlined in its tone with a dark label;
// otherwise it sits on the alternate surface with a border. Whether it is selected is the owner's
// business (setSelected); a tap only emits `clicked`. Its accessible name is its text.
class ChoiceChip : public QAbstractButton {
    Q_OBJECT
public:
    ChoiceChip(const QString& text, GlyphLabel::ColorPick selectedTone, GlyphLabel::ColorPick restingLabel,
               QWidget* parent = nullptr);

    void setSelected(bool selected) { setChecked(selected); }
    bool isSelected() const { return isChecked(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A tap never changes the selection by itself.
    void nextCheckState() override {}

private:
    GlyphLabel::ColorPick selectedTone_;
    GlyphLabel::ColorPick restingLabel_;
};

}  // namespace quillory
