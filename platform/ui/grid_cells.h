#pragma once

#include <QRect>
#include <QString>

namespace quillory::ui {

// One cell of a grid, by its row and column from 0.
struct GridCell {
    int row = 0;
    int column = 0;
    bool operator==(const GridCell&) const = default;
};

// What a painted grid shows, as its keyboard cursor and screen readers see it: rows and columns of
// cells under row and column headers. The grid widget implements it over its layout model.
class GridCells {
public:
    virtual ~GridCells() = default;

    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString rowHeader(int row) const = 0;
    virtual QString columnHeader(int column) const = 0;
    // How screen readers name the cell: "<row header> <column header>". A grid without row headers (a
    // month calendar) names its cells itself.
    virtual QString cellName(GridCell cell) const;
    // What the cell shows, as text; empty for an empty cell.
    virtual QString cellText(GridCell cell) const = 0;
    // Where the cell is drawn now, in the grid's viewport coordinates (outside it when scrolled away).
    virtual QRect cellRect(GridCell cell) const = 0;
    // What a tap on the cell does.
    virtual void pressCell(GridCell cell) = 0;
};

}  // namespace quillory::ui
