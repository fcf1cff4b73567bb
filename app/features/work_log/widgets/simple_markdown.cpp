/*
 * Implements the formatted body view. rebuild turns the mark-up into pieces, caches the spoken
 * plain text and marks the layout stale. layOutAt lays the pieces out again only when the width
 * changes, and painting, sizing and both position queries call it first. characterRect and
 * offsetAt count offsets through the pieces' texts with one extra character between pieces,
 * matching the line breaks joinedText inserts.
 */
#include "app/features/work_log/widgets/simple_markdown.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/work_log/widgets/simple_markdown_accessible.h"
#include "app/features/work_log/widgets/simple_markdown_pieces.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace quillory {

namespace {

// The text as a reader hears it: one line per piece, list markers included.
QString joinedText(const std::vector<SimpleMarkdown::Piece>& pieces) {
    QString plain;
    for (const SimpleMarkdown::Piece& piece : pieces) {
        if (&piece != &pieces.front())
            plain.append(u'\n');
        if (piece.text)
            plain.append(piece.text->text());
    }
    // Each replacement swaps one character for one, so the length still matches the layouts and
    // the offsets stay aligned.
    for (QChar& c : plain) {
        if (c == QChar::LineSeparator)
            c = u'\n';
        else if (c == QChar::Nbsp)
            c = u' ';
    }
    return plain;
}

}  // namespace

SimpleMarkdown::SimpleMarkdown(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    installSimpleMarkdownAccessible();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFocusPolicy(Qt::TabFocus);
    rebuild();
}

void SimpleMarkdown::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    rebuild();
}

void SimpleMarkdown::rebuild() {
    // The previous plain text is kept so the accessibility update can report old and new text.
    const QString before = plain_;
    pieces_ = markdown_pieces::build(parseBlocks(text_), AppColorsContext::colors(this),
                                     ui::themeOf(this).textScale);
    plain_ = joinedText(pieces_);
    // Colours and text scale may have changed, so the next use lays out afresh even at an
    // unchanged width.
    laidOutWidth_ = -1;
    updateGeometry();
    update();
    announceTextChange(this, before);
}

QRect SimpleMarkdown::characterRect(int offset) const {
    layOutAt(width());
    int start = 0;
    for (const Piece& piece : pieces_) {
        const int length = piece.text ? static_cast<int>(piece.text->text().size()) : 0;
        // offset == start + length is the break after a piece, and that piece answers it. With
        // pieces "ab" and "cd", offset 2 is the break after "ab" and offset 3 is "c".
        if (offset <= start + length) {
            if (!piece.text)
                return QRect(0, piece.top, width(), piece.height);
            const int at = offset - start;
            // At a piece's end (at == length), the last character's line is looked up and the rect
            // is zero-width at its trailing edge.
            const QTextLine line = piece.text->lineForTextPosition(qMin(at, length - 1));
            if (!line.isValid())
                return {};
            const qreal left = line.cursorToX(at);
            const qreal right = at < length ? line.cursorToX(at + 1) : left;
            // qMin and qAbs keep the rect non-negative in width for right-to-left text, where the
            // next cursor lies left of this one.
            return QRectF(qMin(left, right), piece.top + line.y(), qAbs(right - left), line.height())
                .toAlignedRect();
        }
        start += length + 1;  // the line break between pieces
    }
    return {};
}

int SimpleMarkdown::offsetAt(QPoint point) const {
    layOutAt(width());
    int start = 0;
    for (const Piece& piece : pieces_) {
        const int length = piece.text ? static_cast<int>(piece.text->text().size()) : 0;
        // Pieces run top to bottom, so the first piece whose bottom lies below the point holds it.
        // A point in the gap above a piece, or on a divider or blank, maps to that piece's start.
        if (point.y() < piece.top + piece.height) {
            if (!piece.text || point.y() < piece.top)
                return start;
            // Of the lines at that height (a list item's marker and its first line), the one the point is
            // over, else the last.
            const qreal y = point.y() - piece.top;
            QTextLine found;
            for (int index = 0; index < piece.text->lineCount(); ++index) {
                const QTextLine line = piece.text->lineAt(index);
                if (y < line.y() || y >= line.y() + line.height())
                    continue;
                found = line;
                if (point.x() < line.x() + line.width())
                    break;
            }
            return start + (found.isValid() ? found.xToCursor(point.x()) : length);
        }
        start += length + 1;
    }
    // The point lies below every piece.
    return -1;
}

// Laid out again only for a new width; at a width of one pixel every character would be a line.
void SimpleMarkdown::layOutAt(int width) const {
    const int target = qMax(1, width);
    if (target == laidOutWidth_)
        return;
    // The returned total is the height that heightForWidth reports for this width.
    height_ = markdown_pieces::layOut(pieces_, target);
    laidOutWidth_ = target;
}

int SimpleMarkdown::heightForWidth(int width) const {
    layOutAt(width);
    return height_;
}

QSize SimpleMarkdown::sizeHint() const {
    // The hint is at least 200 pixels wide, with the height that width needs.
    const int width = qMax(200, this->width());
    return {width, heightForWidth(width)};
}

void SimpleMarkdown::resizeEvent(QResizeEvent*) {
    layOutAt(width());
}

void SimpleMarkdown::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Colours and text scale are built into the pieces, so a style or palette change requires a
    // full rebuild rather than a repaint.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        rebuild();
}

void SimpleMarkdown::paintEvent(QPaintEvent* event) {
    layOutAt(width());
    QPainter painter(this);
    markdown_pieces::paint(painter, pieces_, event->rect(), width(), AppColorsContext::colors(this));
    // The ring is inset by half its 1.5-pixel pen width so the stroke is not clipped at the
    // widget's edges.
    if (ui::showsFocusRing(this)) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ui::themeOf(this).colors.primary, 1.5));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);
    }
}

// Focus changes only repaint, to show or hide the focus ring.
void SimpleMarkdown::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void SimpleMarkdown::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace quillory
