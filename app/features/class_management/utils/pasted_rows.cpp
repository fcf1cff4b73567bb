/*
 * Lays text pasted from a spreadsheet over a pupil table and phrases what could not be placed.
 * layOutPastedBlock splits the block into lines and keeps only the lines that fit from the start
 * row down. It splits each kept line with the given splitter and clips cells at the right edge,
 * recording lines the splitter rejects or that hold an over-long cell. pastedBlockNote turns those
 * records into one message line per kind.
 */
#include "app/features/class_management/utils/pasted_rows.h"

#include <QRegularExpression>

#include <algorithm>

namespace quillory {

namespace {

// Named one by one up to this many; the rest are counted.
constexpr int kNamedLines = 3;

// "1, 2, 3번째 줄 외 1줄" and what happened to them.
QString linesNote(const QList<int>& lines, const QString& what) {
    // Example: lines {2, 5, 7, 9, 11} give "2, 5, 7번째 줄 외 2줄" followed by `what`.
    QStringList named;
    for (int index = 0; index < lines.size() && index < kNamedLines; ++index)
        named.append(QString::number(lines.at(index)));
    QString which = named.join(QStringLiteral(", ")) + QStringLiteral("번째 줄");
    if (lines.size() > kNamedLines)
        which += QStringLiteral(" 외 %1줄").arg(lines.size() - kNamedLines);
    return which + what;
}

}  // namespace

std::optional<QStringList> tabSeparatedCells(const QString& line, int) {
    // The column is ignored and the split never fails, so a tab paste never produces unsplit
    // lines.
    return line.split(QLatin1Char('\t'));
}

PastedBlock layOutPastedBlock(const QString& block, int row, int column, int rowCount, int columnCount,
                              const LineCells& split) {
    PastedBlock pasted;
    // An empty block or an invalid start column returns an empty result with nothing counted. A
    // row at or past rowCount is not refused here; it places no line and counts all of them as
    // left out.
    if (block.isEmpty() || row < 0 || column < 0 || column >= columnCount)
        return pasted;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = block.split(lineBreak);
    // Only one trailing empty line is dropped, so "a\n" is one line. A block that is just a line
    // break still pastes one empty line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    // Example: rowCount 10, row 8 and 5 lines give qBound(0, 2, 5) = 2 placed and 3 left out.
    const int placed = static_cast<int>(qBound(qsizetype(0), rowCount - qsizetype(row), lines.size()));
    pasted.linesLeftOut = static_cast<int>(lines.size()) - placed;
    for (int line = 0; line < placed; ++line) {
        const std::optional<QStringList> texts = split(lines.at(line), column);
        if (!texts) {
            pasted.unsplitLines.append(line + 1);
            continue;
        }
        QList<PastedCell> cells;
        // Texts past the last column are dropped without being counted.
        for (int cell = 0; cell < texts->size() && column + cell < columnCount; ++cell)
            cells.append({row + line, column + cell, texts->at(cell).trimmed()});
        // A cell would cut such a text without a word.
        if (std::any_of(cells.cbegin(), cells.cend(),
                        [](const PastedCell& cell) { return cell.text.size() > kMaxPastedCellLength; })) {
            // The whole line is skipped, not just the long cell, so each line lands entirely or
            // not at all.
            pasted.tooLongLines.append(line + 1);
            continue;
        }
        pasted.cells.append(cells);
    }
    return pasted;
}

QList<PastedCell> pastedCells(const QString& block, int row, int column, int rowCount, int columnCount) {
    return layOutPastedBlock(block, row, column, rowCount, columnCount).cells;
}

QString pastedBlockNote(const PastedBlock& pasted) {
    // Notes always come in this order: unsplit lines, then too-long lines, then lines left out.
    QStringList notes;
    if (!pasted.unsplitLines.isEmpty())
        notes.append(linesNote(pasted.unsplitLines, QStringLiteral("을 칸으로 나누지 못했어요")));
    if (!pasted.tooLongLines.isEmpty())
        notes.append(
            linesNote(pasted.tooLongLines, QStringLiteral("은 한 칸에 넣기에 너무 길어 넣지 못했어요")));
    if (pasted.linesLeftOut > 0)
        notes.append(QStringLiteral("표에 행이 모자라 %1줄을 넣지 못했어요").arg(pasted.linesLeftOut));
    return notes.join(QLatin1Char('\n'));
}

}  // namespace quillory
