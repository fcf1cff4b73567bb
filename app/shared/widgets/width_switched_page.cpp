/*
 * Switches between the wide and narrow child layouts that subclasses build, on each resize, and
 * fills its own background with the theme's background colour.
 */
#include "app/shared/widgets/width_switched_page.h"

#include "app/core/theme/app_colors_extension.h"

#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace quillory {

WidthSwitchedPage::WidthSwitchedPage(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void WidthSwitchedPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = isWideWidth(event->size().width());
    // Nothing is rebuilt while the width stays on the same side of 600, though the first resize
    // always builds. For example, 590 to 610 rebuilds, and 610 to 800 does not.
    if (shown_ && wide == wide_)
        return;
    wide_ = wide;
    // Deleting the old layout widget also takes it out of the page's layout before the new one is
    // added.
    delete shown_;
    shown_ = wide ? buildWide() : buildNarrow();
    layout()->addWidget(shown_);
    shown_->show();  // on a shown page, at once rather than on the layout's next turn
}

void WidthSwitchedPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), AppColorsContext::colors(this).background);
}

}  // namespace quillory
