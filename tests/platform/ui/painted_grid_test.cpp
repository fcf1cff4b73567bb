/*
 * Tests PaintedGrid, a widget that draws its cells itself and exposes them to accessibility as a
 * table fed by a GridCells source. TimetableGrid is both the grid and its own source, serving
 * headers, texts and rectangles from plain lists. The tests reach cells through QAccessible, the
 * keyboard and the mouse, and check that pressCell and currentCell follow. After the lists change,
 * cellsChanged must be called for the grid and its accessible table to see the new size.
 */
#include "platform/ui/painted_grid.h"
#include "tests/platform/ui/window_fixture.h"

#include <QAccessible>
#include <QPainter>
#include <QStringList>

#include <vector>

namespace quillory::ui {
namespace {

// A small timetable drawn in one painted area: periods down, weekdays across, 50 × 30 per cell.
class TimetableGrid : public PaintedGrid, public GridCells {
public:
    explicit TimetableGrid(QWidget* parent) : PaintedGrid(parent) {
        setAccessibleName(QStringLiteral("시간표"));
        // The grid is its own cell source; the lists are initialised before the constructor body
        // runs, so they are ready when setCells is called.
        setCells(this);
    }

    int rowCount() const override { return int(periods.size()); }
    int columnCount() const override { return int(days.size()); }
    QString rowHeader(int row) const override { return periods[row]; }
    QString columnHeader(int column) const override { return days[column]; }
    QString cellText(GridCell cell) const override { return subjects[cell.row][cell.column]; }
    // Cells are in viewport coordinates; for example, cell {1, 1} covers (50, 30) to (99, 59).
    QRect cellRect(GridCell cell) const override { return QRect(cell.column * 50, cell.row * 30, 50, 30); }
    void pressCell(GridCell cell) override { pressed.push_back(cell); }

    QStringList periods{QStringLiteral("1교시"), QStringLiteral("2교시")};
    QStringList days{QStringLiteral("월"), QStringLiteral("화"), QStringLiteral("수")};
    // Indexed [row][column]; the first period's third weekday is empty, to test an empty
    // description.
    QList<QStringList> subjects{{QStringLiteral("국어"), QStringLiteral("수학"), QString()},
                                {QStringLiteral("과학"), QStringLiteral("체육"), QStringLiteral("음악")}};
    std::vector<GridCell> pressed;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        // Paints only the focus rectangle of the current cell; cell contents are not drawn.
        paintFocusRect(painter);
    }
};

class PaintedGridTest : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        grid = new TimetableGrid(page);
        grid->resize(200, 100);
        grid->show();
    }

    QAccessibleInterface* table() const { return QAccessible::queryAccessibleInterface(grid); }
    // Linear search over the table's children by accessible name; returns null when no cell has
    // that name.
    QAccessibleInterface* cellNamed(const QString& name) const {
        for (int i = 0; i < table()->childCount(); ++i) {
            if (table()->child(i)->text(QAccessible::Name) == name)
                return table()->child(i);
        }
        return nullptr;
    }

    TimetableGrid* grid = nullptr;
};

TEST_F(PaintedGridTest, ACellFoundByItsNameTellsWhatItShowsAndTapsWhenPressed) {
    ASSERT_EQ(table()->role(), QAccessible::Table);
    EXPECT_EQ(table()->text(QAccessible::Name), QStringLiteral("시간표"));
    // 2 periods × 3 weekdays = 6 cell children; headers are not counted as children.
    EXPECT_EQ(table()->childCount(), 6);
    EXPECT_EQ(table()->tableInterface()->rowDescription(1), QStringLiteral("2교시"));

    // A cell's name is its row header followed by its column header.
    QAccessibleInterface* cell = cellNamed(QStringLiteral("2교시 화"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Description), QStringLiteral("체육"));
    // Accessible rects are global: viewport point (50, 30) mapped to the screen, with the cell's
    // 50 × 30 size.
    EXPECT_EQ(cell->rect(), QRect(grid->viewport()->mapToGlobal(QPoint(50, 30)), QSize(50, 30)));
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 1);
    EXPECT_EQ(table()->tableInterface()->cellAt(1, 1), cell);
    // Children are in row-major order: row 1, column 1 gives 1 × 3 + 1 = 4.
    EXPECT_EQ(table()->indexOfChild(cell), 4);
    EXPECT_EQ(table()->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    EXPECT_EQ(cellNamed(QStringLiteral("1교시 수"))->text(QAccessible::Description), QString());

    ASSERT_TRUE(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(grid->pressed.size(), 1u);
    EXPECT_EQ(grid->pressed[0], (GridCell{1, 1}));
    // Pressing a cell through accessibility also makes it the current cell.
    EXPECT_EQ(grid->currentCell(), (GridCell{1, 1}));
}

TEST_F(PaintedGridTest, ArrowKeysMoveBetweenCellsAndEnterOrSpacePressTheCurrentOne) {
    grid->setFocus();
    ASSERT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->currentCell(), (GridCell{0, 0}));

    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(grid, key);  // stops at the last column and the last row
    // Three Rights from column 0 stop at column 2, and two Downs from row 0 stop at row 1.
    EXPECT_EQ(grid->currentCell(), (GridCell{1, 2}));
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->currentCell(), (GridCell{1, 1}));
    // Accessibility focus follows the current cell.
    EXPECT_EQ(table()->focusChild(), cellNamed(QStringLiteral("2교시 화")));
    EXPECT_TRUE(cellNamed(QStringLiteral("2교시 화"))->state().focused);

    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(grid->pressed, (std::vector<GridCell>{{1, 1}, {1, 1}}));
    // (10, 10) falls inside cell {0, 0}, which spans 0–49 by 0–29; a click both presses the cell
    // and moves the cursor there.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(grid->pressed.back(), (GridCell{0, 0}));
    EXPECT_EQ(grid->currentCell(), (GridCell{0, 0}));
}

TEST_F(PaintedGridTest, AfterTheGridShrinksTheCursorAndTheTableStayInsideIt) {
    grid->setCurrentCell({1, 2});
    grid->periods.removeLast();
    grid->subjects.removeLast();
    // The grid learns of the removed row only through this call.
    grid->cellsChanged();

    // The cursor clamps from row 1 to the last remaining row 0 and keeps its column 2.
    EXPECT_EQ(grid->currentCell(), (GridCell{0, 2}));
    // One period × three weekdays leaves 3 cells.
    EXPECT_EQ(table()->childCount(), 3);
    EXPECT_EQ(table()->tableInterface()->cellAt(1, 0), nullptr);
    EXPECT_EQ(cellNamed(QStringLiteral("2교시 수")), nullptr);
}

}  // namespace
}  // namespace quillory::ui
