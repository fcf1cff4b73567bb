#pragma once

#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/card.h"

class QHBoxLayout;
class QPainter;
class QVBoxLayout;

namespace quillory {

// A section of the set-up page: a rounded card on the surface colour with a border, a header of an icon,
// the title and whatever follows the title (a badge, say), and the section's own content below.
class SetupCard : public ui::Card {
    Q_OBJECT
public:
    SetupCard(char16_t icon, GlyphLabel::ColorPick iconColor, const QString& title,
              QWidget* parent = nullptr);

    QVBoxLayout* body() const { return body_; }
    // Placed right after the title; the rest of the header row stays empty.
    void addBesideTitle(QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* header_;
    QVBoxLayout* body_;
};

// The 1-px border of the set-up page's cards, in the theme's border colour.
void drawSetupCardOutline(QPainter& painter, const QWidget* card);

}  // namespace quillory
