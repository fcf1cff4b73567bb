#pragma once

#include <QFont>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace quillory {

// The text wrapped into at most `maxLines` lines of `width`, the last one cut with "…" when more is left.
// Line breaks in the text are kept.
QStringList elidedLines(const QString& text, const QFont& font, double width, int maxLines);
// Draws the lines from the top of `rect`, one every `lineHeight`, in the painter's font and pen.
void drawLines(QPainter& painter, const QRectF& rect, const QStringList& lines, double lineHeight);

}  // namespace quillory
