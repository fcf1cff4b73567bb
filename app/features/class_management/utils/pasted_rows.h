#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quillory {

// One cell of a block pasted into a pupil table: where it lands and its trimmed text.
struct PastedCell {
    int row = 0;
    int column = 0;
    QString text;

    friend bool operator==(const PastedCell&, const PastedCell&) = default;
};

// The texts of one pasted line for the cells from `column` on; none when the line cannot be split into them.
using LineCells = std::function<std::optional<QStringList>(const QString& line, int column)>;

// A spreadsheet's line: its tab-separated texts.
std::optional<QStringList> tabSeparatedCells(const QString& line, int column);

// The most a table cell holds: a line edit's length limit, in UTF-16 units.
constexpr int kMaxPastedCellLength = 32767;

// A pasted block laid over a table, and what of it found no place.
struct PastedBlock {
    QList<PastedCell> cells;
    QList<int> unsplitLines;  // counted from 1, in the block
    QList<int> tooLongLines;  // with a cell longer than a cell holds; counted from 1
    int linesLeftOut = 0;     // below the table's last row

    friend bool operator==(const PastedBlock&, const PastedBlock&) = default;
};

// Lays a block copied from a spreadsheet (lines of tab-separated cells, any line ending, or what `split`
// makes of each line) over a table of `rowCount` rows and `columnCount` columns from the cell at (`row`,
// `column`). Lines and cells that fall outside the table are dropped; no row is ever added. A block that
// ends with a line break (as every spreadsheet copies one) has no line after it, so the row below the block
// is left alone.
PastedBlock layOutPastedBlock(const QString& block, int row, int column, int rowCount, int columnCount,
                              const LineCells& split = tabSeparatedCells);
QList<PastedCell> pastedCells(const QString& block, int row, int column, int rowCount, int columnCount);

// What the teacher is told of the lines that found no place ("13번째 줄을 칸으로 나누지 못했어요", "2번째
// 줄은 한 칸에 넣기에 너무 길어 넣지 못했어요", "표에 행이 모자라 4940줄을 넣지 못했어요", one per line);
// empty when every line found its place.
QString pastedBlockNote(const PastedBlock& pasted);

}  // namespace quillory
