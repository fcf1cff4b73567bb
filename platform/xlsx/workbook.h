#pragma once

#include "platform/xlsx/cell_style.h"
#include "platform/xlsx/workbook_error.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QTemporaryDir;
struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace quillory::xlsx {

// A block of cells, counted from zero and inclusive: {0, 0, 0, 2} is A1:C1.
struct CellRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    bool overlaps(const CellRange& other) const;
};

class Workbook;

// One sheet of a workbook; rows and columns count from zero (row 0, column 0 is A1). A call that the file
// cannot hold throws WorkbookError and leaves the sheet as it was.
class Sheet {
public:
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    const QString& name() const { return name_; }

    // An empty text is a text cell holding the empty text, not a blank cell.
    void writeText(int row, int column, const QString& text, const CellStyle& style = {});
    void writeNumber(int row, int column, double value, const CellStyle& style = {});
    // The text shows once in the merged block; the style applies to all of its cells, so borders go round it.
    // A block of one cell, or one overlapping an earlier block, is refused.
    void merge(const CellRange& range, const QString& text, const CellStyle& style = {});
    // In characters of the default font, the spreadsheet's own unit for a column.
    void setColumnWidth(int column, double width);
    // In points.
    void setRowHeight(int row, double height);
    // Keeps the first `rows` rows and `columns` columns in view while the rest scrolls.
    void freezePanes(int rows, int columns);

private:
    friend class Workbook;
    Sheet(Workbook& workbook, lxw_worksheet* sheet, QString name);

    lxw_worksheet* open() const;

    Workbook& workbook_;
    lxw_worksheet* sheet_;
    QString name_;
    std::vector<CellRange> merges_;
};

// A workbook written once, as bytes. The library behind it writes to a path, so the file is made in a
// private (owner-only) temporary folder that is removed as soon as the bytes are read, or when the workbook
// is dropped unfinished; nothing is left behind either way. Without any sheet the file has one empty sheet.
class Workbook {
public:
    // Throws WorkbookError ("write-failed") when no private folder can be made.
    Workbook();
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // A sheet name has 1 to 31 characters, none of [ ] : * ? / \, does not begin or end with an apostrophe
    // and differs from every other sheet's name, whatever the letter case.
    Sheet& addSheet(const QString& name);

    // Writes the file and returns its bytes once it has read back whole; the workbook and its sheets are
    // closed afterwards. Throws WorkbookError ("write-failed") when it is not whole (a full disk).
    QByteArray finish();

private:
    friend class Sheet;

    lxw_workbook* open() const;
    lxw_format* formatFor(const CellStyle& style);
    // What a cell holding the empty text is written as: the library leaves an empty text out.
    QByteArray emptyTextStandIn();

    std::unique_ptr<QTemporaryDir> folder_;
    QByteArray folderPath_;  // the library keeps its own temporary files there too
    lxw_workbook* book_ = nullptr;
    std::vector<std::unique_ptr<Sheet>> sheets_;
    std::vector<std::pair<CellStyle, lxw_format*>> formats_;  // one format per distinct style
    QByteArray emptyTextStandIn_;  // unguessable, so that no text a teacher wrote becomes empty
    bool holdsEmptyText_ = false;
};

}  // namespace quillory::xlsx
