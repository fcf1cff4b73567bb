/*
 * Exposes each PaintedGrid to Qt accessibility as a table whose children are its cells, followed
 * by any widgets placed on the grid. A factory registered once builds an AccessiblePaintedGrid. Qt
 * queries factories with each class name up an object's class chain, so subclasses of PaintedGrid
 * reach it too. Cell interfaces are made only when asked for by cellAt. They are registered with
 * QAccessible and cached by row and column, and are deleted together on a model reset or when the
 * table interface is destroyed. A cell holds just a guarded grid pointer and its coordinates, and
 * reads its text, rectangle and state from the grid's GridCells at every call.
 */
#include "platform/ui/painted_grid_accessible.h"

#include "platform/ui/painted_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWindow>

#include <utility>

namespace quillory::ui {
namespace {

// Once the grid is gone, its QPointer is null, and the cell reports no parent.
QAccessibleInterface* gridInterfaceOf(PaintedGrid* grid) {
    return grid ? QAccessible::queryAccessibleInterface(grid) : nullptr;
}

// One cell of a painted grid; it reads the grid's cells afresh each time, so it never shows old text.
class AccessibleGridCell : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface {
public:
    AccessibleGridCell(PaintedGrid* grid, GridCell cell) : grid_(grid), cell_(cell) {}

    // False once the grid is deleted, its cells are unset, or the rows or columns have shrunk
    // below this cell's index. The members below check it before touching the grid.
    bool isValid() const override {
        const GridCells* cells = grid_ ? grid_->cells() : nullptr;
        return cells && cell_.row < cells->rowCount() && cell_.column < cells->columnCount();
    }
    // A cell has no QObject of its own; the table's indexOfChild relies on this to tell cells
    // apart from placed widgets.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return gridInterfaceOf(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // The name is the grid's (its headers joined: "2교시 화"); the description is what the cell shows.
    QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        const GridCells& cells = *grid_->cells();
        if (kind == QAccessible::Name)
            return cells.cellName(cell_);
        if (kind == QAccessible::Description)
            return cells.cellText(cell_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect local = grid_->cells()->cellRect(cell_);
        // Only the top-left corner is mapped to screen coordinates; the size stays as the cells
        // report it.
        return QRect(grid_->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        // Focused only while the grid has keyboard focus and this is its current cell, the same
        // test that focusChild makes.
        state.focused = grid_->hasFocus() && grid_->currentCell() == cell_;
        // A cell scrolled out of the visible viewport is marked offscreen but stays in the tree.
        state.offscreen = !grid_->viewport()->rect().intersects(grid_->cells()->cellRect(cell_));
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell_.column; }
    int rowIndex() const override { return cell_.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override {
        if (!isValid())
            return;
        if (action == pressAction()) {
            // pressCell makes the cell current and presses it only if it became current.
            grid_->pressCell(cell_);
        } else if (action == setFocusAction()) {
            // The focus is given before the move. A move is announced only while the grid has the
            // focus, so the other order would leave the new cell unannounced.
            grid_->setFocus(Qt::OtherFocusReason);
            grid_->setCurrentCell(cell_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Guarded so that a cell interface outliving its grid reports itself invalid instead of
    // touching a deleted widget.
    QPointer<PaintedGrid> grid_;
    GridCell cell_;
};

// The grid as a table whose children are its cells, row by row, then the widgets placed on the grid itself
// (a header with month arrows, say): these would otherwise be missing from the tree.
class AccessiblePaintedGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessiblePaintedGrid(PaintedGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // Registered cell interfaces are deleted with the table, so none is left pointing at a grid
    // that no longer has a table.
    ~AccessiblePaintedGrid() override { forgetCells(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // With 6 rows, 5 columns and 2 placed widgets, there are 30 + 2 = 32 children.
    int childCount() const override { return cellCount() + int(placedWidgets().size()); }
    QAccessibleInterface* child(int index) const override {
        const int cells = cellCount();
        if (index < 0)
            return nullptr;
        // Reaching this branch means there is at least one cell, so columnCount is not zero here.
        // In row-major order, index 13 with 5 columns is row 2, column 3.
        if (index < cells)
            return cellAt(index / columnCount(), index % columnCount());
        // Only past the cells: a reader walking the grid asks for every cell.
        const QList<QWidget*> placed = placedWidgets();
        return index - cells < placed.size() ? QAccessible::queryAccessibleInterface(placed.at(index - cells))
                                             : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        // A child with a QObject is a placed widget: its index is its position among placed
        // widgets, offset past all the cells.
        if (auto* widget = qobject_cast<QWidget*>(child->object())) {
            const qsizetype placed = placedWidgets().indexOf(widget);
            return placed < 0 ? -1 : cellCount() + int(placed);
        }
        // tableCellInterface() is not const, hence the cast on an interface handed in as const.
        const QAccessibleTableCellInterface* cell =
            const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        // A table cell whose parent is not this table belongs to another grid and is not counted
        // here.
        if (!cell || child->parent() != this)
            return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // x and y are screen coordinates, mapped into the viewport before hit testing. Only cells
        // are found here, never placed widgets.
        const auto cell = grid()->cellAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return cell ? cellAt(cell->row, cell->column) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const auto current = grid()->currentCell();
        return current && grid()->hasFocus() ? cellAt(current->row, current->column) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The same cell must give back the same interface each time, so a cached id is looked up
    // first. A new interface is registered and its id kept, so that forgetCells can delete it
    // later.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        const std::pair key(row, column);
        // cellIds_ is mutable because this lookup fills the cache from a const method.
        if (const auto found = cellIds_.constFind(key); found != cellIds_.cend())
            return QAccessible::accessibleInterface(*found);
        auto* cell = new AccessibleGridCell(grid(), GridCell{row, column});
        cellIds_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    QString columnDescription(int column) const override {
        return cells() ? cells()->columnHeader(column) : QString();
    }
    QString rowDescription(int row) const override { return cells() ? cells()->rowHeader(row) : QString(); }
    // Without cells the table has zero rows and columns, so its children are only the placed
    // widgets.
    int columnCount() const override { return cells() ? cells()->columnCount() : 0; }
    int rowCount() const override { return cells() ? cells()->rowCount() : 0; }

    // A painted grid has no selection of its own.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Called for the ModelReset that cellsChanged sends. Dropping every cached cell also removes
    // cells that lie beyond the new size.
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetCells(); }

private:
    // widget() is the PaintedGrid that was handed to the constructor.
    PaintedGrid* grid() const { return static_cast<PaintedGrid*>(widget()); }
    int cellCount() const { return rowCount() * columnCount(); }
    // Children of the grid other than its viewport and scroll bars.
    QList<QWidget*> placedWidgets() const {
        QList<QWidget*> placed;
        // Children come in creation order. Windows, the viewport and Qt's own scroll-area parts,
        // whose names start with "qt_scrollarea", are left out.
        for (QObject* child : grid()->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && !widget->isWindow() && widget != grid()->viewport() &&
                !widget->objectName().startsWith(QLatin1String("qt_scrollarea")))
                placed << widget;
        }
        return placed;
    }
    GridCells* cells() const { return grid()->cells(); }
    void forgetCells() {
        // std::as_const keeps the loop from detaching the hash.
        for (const QAccessible::Id id : std::as_const(cellIds_))
            QAccessible::deleteAccessibleInterface(id);
        cellIds_.clear();
    }

    mutable QHash<std::pair<int, int>, QAccessible::Id> cellIds_;
};

// Returns null for any other class name, so other factories or Qt's defaults handle those objects.
QAccessibleInterface* paintedGridInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(PaintedGrid::staticMetaObject.className()))
        return new AccessiblePaintedGrid(static_cast<PaintedGrid*>(object));
    return nullptr;
}

}  // namespace

void installPaintedGridAccessibility() {
    // The comma operator runs installFactory while the static is initialised, which C++ does once
    // even across threads; Q_UNUSED only silences the unused-variable warning.
    static const bool installed = (QAccessible::installFactory(&paintedGridInterface), true);
    Q_UNUSED(installed);
}

}  // namespace quillory::ui
