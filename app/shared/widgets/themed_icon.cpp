/*
 * Attaches a helper object, owned by the button, that sets the button's icon to a coloured glyph.
 * It does this at once and again on each style or parent change, looking the colour up afresh in
 * the colour set each time.
 */
#include "app/shared/widgets/themed_icon.h"

#include "platform/ui/icons.h"

#include <QAbstractButton>
#include <QEvent>

namespace quillory {

namespace {

class GlyphPainter : public QObject {
public:
    GlyphPainter(QAbstractButton* button, char16_t glyph, GlyphLabel::ColorPick color, int pixelSize)
        : QObject(button), button_(button), glyph_(glyph), color_(color), pixelSize_(pixelSize) {
        button->installEventFilter(this);
        paint();
    }

protected:
    // Returns false, so the button still handles every event itself.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::ParentChange)
            paint();
        return false;
    }

private:
    void paint() {
        button_->setIcon(ui::glyphIcon(glyph_, AppColorsContext::colors(button_).*color_, pixelSize_));
        button_->setIconSize(QSize(pixelSize_, pixelSize_));
    }

    QAbstractButton* button_;
    char16_t glyph_;
    GlyphLabel::ColorPick color_;
    int pixelSize_;
};

}  // namespace

void setThemedGlyph(QAbstractButton* button, char16_t glyph, GlyphLabel::ColorPick color, int pixelSize) {
    // No pointer is kept: the helper is a child of the button and is deleted along with it.
    new GlyphPainter(button, glyph, color, pixelSize);
}

}  // namespace quillory
