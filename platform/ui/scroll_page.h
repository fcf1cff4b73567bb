#pragma once

#include <QScrollArea>

namespace quillory::ui {

// A frameless scroll area that resizes `content` to its width and shows it on the background its
// parent paints (a scroll area fills its content with the palette's window colour by default).
QScrollArea* scrollPage(QWidget* content, QWidget* parent);

}  // namespace quillory::ui
