/*
 * Wraps text into a limited number of lines, with the last line cut by an ellipsis, and draws such
 * lines in equal bands.
 */
#include "app/features/calendar/widgets/painted_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace quillory {

QStringList elidedLines(const QString& text, const QFont& font, double width, int maxLines) {
    QStringList lines;
    // Empty text, no allowed lines or no width give an empty list.
    if (text.isEmpty() || maxLines <= 0 || width <= 0)
        return lines;
    const QFontMetricsF metrics(font);
    QString flowing = text;
    // QTextLayout breaks at QChar::LineSeparator but not at '\n', so this replacement keeps the
    // text's own line breaks.
    flowing.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(flowing, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int index = 0; index < maxLines; ++index) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const bool last = index + 1 == maxLines;
        // The last allowed line takes all the text that is left, so elidedText cuts it when it is
        // too wide. With maxLines 2, text that would wrap to three lines ends in a cut second
        // line.
        const QString piece =
            last ? flowing.mid(line.textStart()) : flowing.mid(line.textStart(), line.textLength());
        QString shown = piece;
        // Separators inside a piece become spaces so the single-line draw shows them as gaps.
        shown.replace(QChar::LineSeparator, QLatin1Char(' '));
        lines.append(last ? metrics.elidedText(shown.trimmed(), Qt::ElideRight, width) : shown.trimmed());
    }
    layout.endLayout();
    return lines;
}

void drawLines(QPainter& painter, const QRectF& rect, const QStringList& lines, double lineHeight) {
    double y = rect.top();
    for (const QString& line : lines) {
        // Each line gets its own band and is never wrapped again.
        painter.drawText(QRectF(rect.left(), y, rect.width(), lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += lineHeight;
    }
}

}  // namespace quillory
