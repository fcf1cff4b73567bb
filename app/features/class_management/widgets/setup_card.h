#pragma once

#include "app/shared/widgets/titled_card.h"

class QPainter;

namespace quillory {

// A section of the set-up page: a rounded card on the surface colour with a border, a header of an icon,
// the title and whatever follows the title (a badge, say), and the section's own content below.
class SetupCard : public TitledCard {
    Q_OBJECT
public:
    SetupCard(char16_t icon, GlyphLabel::ColorPick iconColor, const QString& title,
              QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The 1-px border of the set-up page's cards, in the theme's border colour.
void drawSetupCardOutline(QPainter& painter, const QWidget* card);

}  // namespace quillory
