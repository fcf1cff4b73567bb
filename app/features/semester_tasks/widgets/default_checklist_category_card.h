#pragma once

#include "app/features/semester_tasks/widgets/default_checklist_item_tile.h"
#include "platform/ui/collapsible_card.h"

#include <QList>

class QLabel;

namespace quillory {

// A category of the checklist: its title and "<ticked> / <items>" (highlighted once all are ticked) over
// its rows. It starts open; its head folds it.
class DefaultChecklistCategoryCard : public ui::CollapsibleCard {
    Q_OBJECT
public:
    DefaultChecklistCategoryCard(const EndTermChecklistCategory& category,
                                 const DefaultChecklistItemTile::ToggleAction& onToggle,
                                 QWidget* parent = nullptr);

    void setState(const EndTermChecklistState& state);
    QLabel* countLabel() const { return count_; }
    bool isCountHighlighted() const { return complete_; }
    const QList<DefaultChecklistItemTile*>& tiles() const { return tiles_; }

private:
    EndTermChecklistCategory category_;
    QLabel* count_;
    QList<DefaultChecklistItemTile*> tiles_;
    bool complete_ = false;
};

}  // namespace quillory
