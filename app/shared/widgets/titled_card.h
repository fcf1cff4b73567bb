#pragma once

#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/card.h"
#include "platform/ui/theme.h"

#include <QMargins>

class QHBoxLayout;
class QVBoxLayout;

namespace quillory {

// A card with a header row (an icon in a colour of the set, then the title) above its own content. The
// header ends in a stretch: widgets go beside the title or at the row's right end.
class TitledCard : public ui::Card {
    Q_OBJECT
public:
    // Sizes of one page's cards.
    struct Look {
        QMargins margins;
        int spacing;        // between the header and the body
        int headerSpacing;  // between the icon, the title and what follows
        int iconSize;
        ui::TextRole titleRole;
    };

    TitledCard(char16_t icon, GlyphLabel::ColorPick iconColor, const QString& title, const Look& look,
               QWidget* parent = nullptr);

    QVBoxLayout* body() const { return body_; }
    // Placed right after the title.
    void addBesideTitle(QWidget* widget);
    // Placed at the header row's right end.
    void addTrailing(QWidget* widget);

private:
    QHBoxLayout* header_;
    QVBoxLayout* body_;
};

}  // namespace quillory
