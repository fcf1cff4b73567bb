#pragma once

#include <QScrollArea>

namespace quillory::ui {

// A frameless scroll area that resizes `content` to its width and shows it on the background its
// parent paints (a scroll area fills its content with the palette's window colour by default).
QScrollArea* scrollPage(QWidget* content, QWidget* parent);
// A scroll area as tall as its content: a dialog's body is only as tall as needed and scrolls once the
// window is too short.
class FittingScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
};

// The same for a scroll area made elsewhere (one that sizes itself differently, say).
void makeScrollPage(QScrollArea* scroll, QWidget* content);

}  // namespace quillory::ui
