#pragma once

#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/collapsible_card.h"

namespace quillory {

// A collapsible card of the specialist set-up page: its icon before the title, corners of 24 px (at most
// half its height) and a 1-px border.
class SpecialistSetupCard : public ui::CollapsibleCard {
    Q_OBJECT
public:
    static constexpr int kCornerRadius = 24;

    SpecialistSetupCard(char16_t icon, GlyphLabel::ColorPick iconColor, const QString& title,
                        QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quillory
