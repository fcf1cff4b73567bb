#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace quillory::test {

// The border style of each side of a cell, in the file's words ("thin"), empty where there is none.
struct CellBorders {
    QString left;
    QString right;
    QString top;
    QString bottom;

    // The style of all four sides when they agree, else "mixed".
    QString all() const {
        return left == right && left == top && left == bottom ? left : QStringLiteral("mixed");
    }
};

// One cell of a workbook read back. Colours are "#RRGGBB" (empty when unset); alignment words are the file's
// own ("center"). Of a merged block only the first cell keeps its style; the others keep their outer borders.
struct WorkbookCell {
    QVariant value;  // text or number; null when blank
    QString kind;    // "text", "number", "empty" or "other"
    QString fill;
    QString fontColor;
    bool bold = false;
    QString horizontal;
    QString vertical;
    CellBorders borders;
    bool wrap = false;
};

struct WorkbookSheet {
    QString name;
    QMap<QString, WorkbookCell> cells;   // by reference ("A1"): every cell with a value or a style
    QStringList merges;                  // "A1:C1", sorted
    QMap<QString, double> columnWidths;  // by letter, in characters as the spreadsheet shows them
    QMap<int, double> rowHeights;        // by row number (from 1), in points
    QString frozenPane;                  // the first cell that scrolls ("B2"), empty when nothing is frozen

    // The cell at the reference; an empty cell when the sheet has none there.
    WorkbookCell cell(const QString& reference) const {
        return cells.value(reference, WorkbookCell{{}, "empty"});
    }
};

struct WorkbookContents {
    QList<WorkbookSheet> sheets;

    QStringList sheetNames() const;
    // The sheet of that name; throws std::runtime_error when there is none.
    const WorkbookSheet& sheet(const QString& name) const;
};

// Reads the workbook's bytes back through an independent reader (python3 with openpyxl, as scripts/setup
// installs them). Throws std::runtime_error with the reader's message when the bytes are not a workbook.
WorkbookContents readWorkbook(const QByteArray& bytes);

}  // namespace quillory::test
