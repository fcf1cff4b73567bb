#include "app/features/work_log/widgets/simple_markdown.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/work_log/widgets/simple_markdown_pieces.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace quillory {

SimpleMarkdown::SimpleMarkdown(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    rebuild();
}

void SimpleMarkdown::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    rebuild();
}

void SimpleMarkdown::rebuild() {
    pieces_ = markdown_pieces::build(parseBlocks(text_), AppColorsContext::colors(this),
                                     ui::themeOf(this).textScale);
    laidOutWidth_ = -1;
    setAccessibleDescription(plainText());
    updateGeometry();
    update();
}

// The text as a reader hears it: one line per piece, list markers included.
QString SimpleMarkdown::plainText() const {
    QString plain;
    for (const Piece& piece : pieces_) {
        if (&piece != &pieces_.front())
            plain.append(u'\n');
        if (piece.text)
            plain.append(piece.text->text());
    }
    for (QChar& c : plain) {
        if (c == QChar::LineSeparator)
            c = u'\n';
        else if (c == QChar::Nbsp)
            c = u' ';
    }
    return plain;
}

// Laid out again only for a new width; at a width of one pixel every character would be a line.
void SimpleMarkdown::layOutAt(int width) const {
    const int target = qMax(1, width);
    if (target == laidOutWidth_)
        return;
    height_ = markdown_pieces::layOut(pieces_, target);
    laidOutWidth_ = target;
}

int SimpleMarkdown::heightForWidth(int width) const {
    layOutAt(width);
    return height_;
}

QSize SimpleMarkdown::sizeHint() const {
    const int width = qMax(200, this->width());
    return {width, heightForWidth(width)};
}

void SimpleMarkdown::resizeEvent(QResizeEvent*) {
    layOutAt(width());
}

void SimpleMarkdown::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        rebuild();
}

void SimpleMarkdown::paintEvent(QPaintEvent* event) {
    layOutAt(width());
    QPainter painter(this);
    markdown_pieces::paint(painter, pieces_, event->rect(), width(), AppColorsContext::colors(this));
}

}  // namespace quillory
