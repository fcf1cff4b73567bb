#pragma once

#include "app/features/class_management/utils/student_row_data.h"

#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;
class QPushButton;

namespace quillory {

namespace ui {
class CompositionTracker;
}

// One row of the bulk add as the dialog keeps it: the values and whether the pupil is stored already (after
// a save that failed on a later row), so saving again skips it. Shared with a running save, which keeps
// using it when the row's widgets are gone.
struct BulkRowState {
    StudentRowData values;
    bool stored = false;
};

// The cells of one bulk-add row: number, name, gender, the birth-date box and the parent phone, named
// "<n>행 번호" and so on for screen readers. Typing goes straight into the row's values; a stored row is
// read-only.
class BulkAddRow : public QWidget {
    Q_OBJECT
public:
    // The widths of the table's columns, 6 apart; 0 marks a flexible column of two shares.
    static constexpr std::array<int, StudentRowData::kCells> kWidths = {64, 0, 64, 128, 0};

    BulkAddRow(std::shared_ptr<BulkRowState> state, int position, QWidget* parent = nullptr);

    const std::shared_ptr<BulkRowState>& state() const { return state_; }
    // The text cell at a position (none for the birth-date box).
    QLineEdit* cell(int position) const;
    QPushButton* birthBox() const { return birth_; }
    // The cell's position in the row, or -1.
    int positionOf(const QObject* cell) const;
    // Shows the values again (after a paste, a picked date or a save); a syllable being composed is kept.
    void showValues();

signals:
    void birthBoxClicked();

private:
    QLineEdit* textCell(int position, const QString& name);

    std::shared_ptr<BulkRowState> state_;
    std::array<QLineEdit*, StudentRowData::kCells> cells_{};
    std::array<ui::CompositionTracker*, StudentRowData::kCells> trackers_{};
    QPushButton* birth_;
};

}  // namespace quillory
