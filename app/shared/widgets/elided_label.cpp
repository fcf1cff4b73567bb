/*
 * Keeps the full text apart from what the label displays, and recomputes the displayed text
 * whenever the width, font, style, text or line limit changes. A single line is cut at the right
 * to the content width. With several lines a text layout wraps the text and only the last allowed
 * line is cut. Size hints report the full one-line width but a zero minimum width, so layouts may
 * shrink the label and the cut then shows.
 */
#include "app/shared/widgets/elided_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextLayout>
#include <QtMath>

namespace quillory {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setFullText(text);
}

void ElidedLabel::setFullText(const QString& text) {
    fullText_ = text;
    setAccessibleName(text);
    elide();
    updateGeometry();
}

void ElidedLabel::setMaxLines(int lines) {
    // Values below 1, such as 0 or -3, become 1.
    maxLines_ = std::max(1, lines);
    setWordWrap(maxLines_ > 1);
    setSizePolicy(QSizePolicy::Ignored, maxLines_ > 1 ? QSizePolicy::Minimum : QSizePolicy::Preferred);
    elide();
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const {
    if (maxLines_ > 1)
        return QLabel::sizeHint();
    // Rounded up: a width rounded down would cut the text it was measured for in a font whose advances
    // fall between whole pixels.
    const QFontMetricsF metrics(font());
    const QMargins margins = contentsMargins();
    return {qCeil(metrics.horizontalAdvance(fullText_)) + margins.left() + margins.right(),
            qCeil(metrics.height()) + margins.top() + margins.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const {
    if (maxLines_ > 1)
        return {0, QLabel::minimumSizeHint().height()};
    return {0, sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void ElidedLabel::elide() {
    const QFontMetrics metrics(font());
    const int width = contentsRect().width();
    // Before the label has a width, a multi-line label shows the whole text; the next resize cuts
    // it.
    if (maxLines_ == 1 || width <= 0) {
        setText(maxLines_ == 1 ? metrics.elidedText(fullText_, Qt::ElideRight, width) : fullText_);
        return;
    }
    // The lines as the label wraps them; what does not fit goes into the last line, cut.
    QString text = fullText_;
    // The layout does not break lines at '\n'; a line separator makes each newline end a line, as
    // it does in the wrapped label.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QString shown;
    for (int line = 0; line < maxLines_; ++line) {
        QTextLine next = layout.createLine();
        if (!next.isValid())
            break;
        next.setLineWidth(width);
        if (line + 1 < maxLines_) {
            shown += text.mid(next.textStart(), next.textLength());
        } else {
            shown += metrics.elidedText(text.mid(next.textStart()).simplified(), Qt::ElideRight, width);
        }
    }
    layout.endLayout();
    setText(shown);
}

}  // namespace quillory
