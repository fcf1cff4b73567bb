/*
 * Implements a wrapping layout: items keep their insertion order, and one private pass, arrange,
 * both measures and places them. heightForWidth runs that pass without moving anything, and
 * setGeometry runs it again to place the items, so the height reported and the layout applied
 * always agree. sizeHint assumes one unwrapped line and minimumSize the widest item alone. Empty
 * items are skipped in every case.
 */
#include "platform/ui/flow_layout.h"

#include <QWidget>

namespace quillory::ui {

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), horizontalSpacing_(horizontalSpacing), verticalSpacing_(verticalSpacing) {
    // Starts with no margins, so items sit flush to the parent's edges unless a caller sets
    // margins later.
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    // takeAt removes from the list and returns nullptr once it is empty, which ends the loop; the
    // layout owns its items and deletes them.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
    invalidate();
}

int FlowLayout::count() const {
    return int(items_.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    // QList::value gives nullptr for an out-of-range index, as QLayout::itemAt must.
    return items_.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    return {};
}

bool FlowLayout::hasHeightForWidth() const {
    return true;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// One line holding every item: the width it asks for when nothing wraps.
QSize FlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width() + (shown++ > 0 ? horizontalSpacing_ : 0);
        height = qMax(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

// As narrow as its widest item, one item per line.
QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size.grownBy(margins);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        // An item wider than the area is narrowed to the area's width, so a single long chip still
        // fits on a line of its own.
        const QSize size = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX));
        // Wraps only when the line already holds an item. E.g. width 100, spacing 8, chips 60×24:
        // the first goes at x 0 and x becomes 68; the second would end at 128 > 100, so it moves
        // to x 0, y 24 + 8 = 32.
        if (x > area.x() && x + size.width() > area.x() + area.width()) {
            x = area.x();
            y += lineHeight + verticalSpacing_;
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + horizontalSpacing_;
        lineHeight = qMax(lineHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // Measured from rect's top, so a rect at y 0 (heightForWidth) and a placed rect give the same
    // height; the top margin is already inside y through area.
    return y + lineHeight - rect.y() + margins.bottom();
}

}  // namespace quillory::ui
