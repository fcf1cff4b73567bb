#pragma once

#include <QList>
#include <QString>

namespace quillory {

// One cell of a block pasted into a pupil table: where it lands and its trimmed text.
struct PastedCell {
    int row = 0;
    int column = 0;
    QString text;

    friend bool operator==(const PastedCell&, const PastedCell&) = default;
};

// Lays a block copied from a spreadsheet (lines of tab-separated cells, any line ending) over a table of
// `rowCount` rows and `columnCount` columns from the cell at (`row`, `column`). Lines and cells that fall
// outside the table are dropped; no row is ever added. A block that ends with a line break (as every
// spreadsheet copies one) has no line after it, so the row below the block is left alone.
QList<PastedCell> pastedCells(const QString& block, int row, int column, int rowCount, int columnCount);

}  // namespace quillory
