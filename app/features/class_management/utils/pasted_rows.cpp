#include "app/features/class_management/utils/pasted_rows.h"

#include <QRegularExpression>

namespace quillory {

QList<PastedCell> pastedCells(const QString& block, int row, int column, int rowCount, int columnCount) {
    QList<PastedCell> cells;
    if (block.isEmpty() || row < 0 || column < 0 || column >= columnCount)
        return cells;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = block.split(lineBreak);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    for (int line = 0; line < lines.size() && row + line < rowCount; ++line) {
        const QStringList texts = lines.at(line).split(QLatin1Char('\t'));
        for (int cell = 0; cell < texts.size() && column + cell < columnCount; ++cell)
            cells.append({row + line, column + cell, texts.at(cell).trimmed()});
    }
    return cells;
}

}  // namespace quillory
