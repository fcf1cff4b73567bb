#pragma once

#include "app/features/work_log/widgets/simple_markdown.h"

class QPainter;

namespace quillory {

struct AppColorsExtension;

namespace markdown_pieces {

// The pieces that show the blocks in a theme's colours at a text scale, not yet laid out.
std::vector<SimpleMarkdown::Piece> build(const QList<SimpleMarkdown::Block>& blocks,
                                         const AppColorsExtension& colors, double scale);
// Lays the pieces out one under another at a width; the height they take.
int layOut(std::vector<SimpleMarkdown::Piece>& pieces, int width);
// Paints the laid-out pieces that meet `exposed`, at a width.
void paint(QPainter& painter, const std::vector<SimpleMarkdown::Piece>& pieces, const QRect& exposed,
           int width, const AppColorsExtension& colors);

}  // namespace markdown_pieces
}  // namespace quillory
