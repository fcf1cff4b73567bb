#include "platform/ui/scroll_page.h"

#include <QScrollArea>

namespace quillory::ui {

QScrollArea* scrollPage(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    makeScrollPage(scroll, content);
    return scroll;
}

void makeScrollPage(QScrollArea* scroll, QWidget* content) {
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(content);
    content->setAutoFillBackground(false);
    // The controls inside take the Tab stops (the area scrolls to each as it takes the focus); the area
    // itself would be a stop a screen reader has nothing to say about.
    scroll->setFocusPolicy(Qt::NoFocus);
}

QSize FittingScrollArea::sizeHint() const {
    return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
}

bool FittingScrollArea::hasHeightForWidth() const {
    return widget() != nullptr;
}

int FittingScrollArea::heightForWidth(int width) const {
    return widget()->hasHeightForWidth() ? widget()->heightForWidth(width) : widget()->sizeHint().height();
}

}  // namespace quillory::ui
