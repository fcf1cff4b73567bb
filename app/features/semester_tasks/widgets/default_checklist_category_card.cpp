/*
 * Builds one collapsible card for a checklist category. The constructor lays out a divider and
 * then one tile per item. setState later pushes the stored ticks into every tile and works out the
 * "<done> / <total>" count in the head. The ticks shown always come from the last setState call,
 * so the card never decides a tick by itself.
 */
#include "app/features/semester_tasks/widgets/default_checklist_category_card.h"

#include "platform/ui/card.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quillory {

DefaultChecklistCategoryCard::DefaultChecklistCategoryCard(
    const EndTermChecklistCategory& category, const DefaultChecklistItemTile::ToggleAction& onToggle,
    QWidget* parent)
    : ui::CollapsibleCard(category.title, parent), category_(category) {
    count_ = new QLabel(header());
    count_->setTextFormat(Qt::PlainText);
    ui::setTextRole(count_, ui::TextRole::BodySmall);
    header()->addTrailing(count_);

    bodyLayout()->setSpacing(0);
    bodyLayout()->setContentsMargins(0, 0, 0, 8);
    bodyLayout()->addWidget(new ui::Divider(this));
    // tiles_ keeps the items' order, so setState can pair tiles_[index] with
    // category_.items[index]. The isEmpty check puts a divider only between rows: three items get
    // dividers before the second and the third.
    for (const EndTermChecklistItem& item : category_.items) {
        if (!tiles_.isEmpty())
            bodyLayout()->addWidget(new ui::Divider(this));
        auto* tile = new DefaultChecklistItemTile(item, onToggle, this);
        bodyLayout()->addWidget(tile);
        tiles_.append(tile);
    }
    setExpanded(true);
    // Until the section passes the real ticks, the empty state leaves every row unticked and the
    // head reading "0 / <total>".
    setState(EndTermChecklistState::empty());
}

void DefaultChecklistCategoryCard::setState(const EndTermChecklistState& state) {
    for (int index = 0; index < tiles_.size(); ++index)
        tiles_[index]->setChecked(state.isChecked(category_.items[index].id));
    const int done = category_.checkedCount(state);
    const int total = static_cast<int>(category_.items.size());
    // complete_ is true only when done equals total. With 3 of 5 ticked the head reads "3 / 5" in
    // the secondary colour; with 5 of 5 it turns primary and semi-bold.
    complete_ = done == total;
    count_->setText(QStringLiteral("%1 / %2").arg(done).arg(total));
    // The spoken description puts the total first: for 3 of 5 it reads "5개 중 3개 완료".
    header()->setAccessibleDescription(QStringLiteral("%1개 중 %2개 완료").arg(total).arg(done));
    ui::setTextColor(count_, complete_ ? ui::TextColor::Primary : ui::TextColor::Secondary);
    count_->setStyleSheet(complete_ ? QStringLiteral("font-weight: 600;") : QString());
}

}  // namespace quillory
