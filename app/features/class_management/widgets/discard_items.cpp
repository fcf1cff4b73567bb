/*
 * Empties a layout until takeAt(0) finds nothing; each layout item is deleted at once, its widget
 * later.
 */
#include "app/features/class_management/widgets/discard_items.h"

#include <QLayout>
#include <QWidget>

namespace quillory {

void discardItems(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

}  // namespace quillory
