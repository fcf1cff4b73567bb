#pragma once

#include <QScrollArea>

namespace quillory::ui {

// A frameless scroll area that resizes `content` to its width and shows it on the background its
// parent paints (a scroll area fills its content with the palette's window colour by default).
QScrollArea* scrollPage(QWidget* content, QWidget* parent);
// The same for a scroll area made elsewhere (one that sizes itself differently, say).
void makeScrollPage(QScrollArea* scroll, QWidget* content);

}  // namespace quillory::ui
