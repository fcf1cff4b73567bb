/*
 * Breaks text into at most a given number of wrapped lines with Qt's QTextLayout, cutting or
 * eliding whatever does not fit.
 */
#include "app/features/class_log/utils/text_lines.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

namespace quillory {

QStringList layOutTextLines(const QString& text, const QFont& font, const QPaintDevice* device, double width,
                            int maxLines, TextOverflow overflow) {
    QStringList lines;
    if (maxLines <= 0 || text.isEmpty())
        return lines;
    // A line feed is no break to the text layout: only the line separator is.
    QString laidOut = text;
    laidOut.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font, device);
    QTextOption option;
    // Words wider than `width` are broken anywhere rather than overflowing.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Reaching this point with maxLines lines taken means text is left over. Text that fits
        // exactly ends the loop on an invalid line and is never elided.
        if (lines.size() == maxLines) {
            if (overflow == TextOverflow::elide) {
                // The elided last line is redone from its own start to the end of the text, with
                // whitespace simplified, so it ends in an ellipsis within `width`.
                const qsizetype lastStart = layout.lineAt(maxLines - 1).textStart();
                lines.last() = QFontMetricsF(font, device)
                                   .elidedText(laidOut.mid(lastStart).simplified(), Qt::ElideRight, width);
            }
            break;
        }
        lines.append(laidOut.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

}  // namespace quillory
