/*
 * A QLayout that wraps its items into lines. arrange walks the items once, gathering a line until
 * the next item would overflow the width, and then places that line. The same walk serves
 * heightForWidth, which only measures, and setGeometry, which also moves the items, so the
 * reported height matches what is placed. The layout owns its items and deletes them when it is
 * destroyed.
 */
#include "app/features/class_management/widgets/chip_flow_layout.h"

#include <QWidget>

#include <algorithm>
#include <utility>

namespace quillory {

ChipFlowLayout::ChipFlowLayout(QWidget* parent, int spacing, Across across)
    : QLayout(parent), across_(across) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(spacing);
}

ChipFlowLayout::~ChipFlowLayout() {
    // Items passed to addItem belong to the layout, so each one is taken out and deleted.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void ChipFlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* ChipFlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int ChipFlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize ChipFlowLayout::sizeHint() const {
    // The hint is just the largest single item plus margins; the real height comes from
    // heightForWidth.
    return minimumSize();
}

QSize ChipFlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void ChipFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Returns the height used from rect's top down to the last line's bottom, plus the bottom margin;
// when place is false, nothing moves.
int ChipFlowLayout::arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    QList<std::pair<QLayoutItem*, QSize>> line;
    int y = area.y();
    int lineHeight = 0;
    const auto placeLine = [&] {
        int x = area.x();
        for (const auto& [item, hint] : line) {
            const int free = lineHeight - hint.height();
            // Example: a 20-high item on a 30-high line sits at offset 0, 5 or 10 for top, centre
            // or bottom.
            const int offset = across_ == Across::top ? 0 : across_ == Across::centre ? free / 2 : free;
            if (place)
                item->setGeometry(QRect(QPoint(x, y + offset), hint));
            x += hint.width() + spacing();
        }
    };
    int lineWidth = 0;
    for (QLayoutItem* item : items_) {
        // Hidden items take up neither room nor spacing.
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // A line always accepts its first item, even one wider than the area, so an oversized item
        // gets a line of its own. Example: with width 100 and spacing 6, items of 60 and 40 need
        // 106, so the 40 starts a new line.
        if (!line.isEmpty() && lineWidth + spacing() + hint.width() > area.width()) {
            placeLine();
            y += lineHeight + spacing();
            line.clear();
            lineHeight = 0;
        }
        lineWidth = line.isEmpty() ? hint.width() : lineWidth + spacing() + hint.width();
        line.append({item, hint});
        lineHeight = std::max(lineHeight, hint.height());
    }
    // The loop places a line only when the next item overflows, so the last line is placed here.
    // With no items, nothing is placed and the height is just the top and bottom margins.
    placeLine();
    return y + lineHeight - rect.y() + contentsMargins().bottom();
}

}  // namespace quillory
