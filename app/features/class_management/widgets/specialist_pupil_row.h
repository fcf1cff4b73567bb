#pragma once

#include "app/features/class_management/utils/student_row_data.h"

#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;

namespace quillory {

namespace ui {
class CompositionTracker;
class IconButton;
}  // namespace ui

// One row of a specialist class's pupil table: number, name and gender cells named "<n>행 번호" and so on,
// and the button "이 학생 빼기". Typing goes straight into the row's values, which outlive the widgets.
class SpecialistPupilRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCells = 3;  // number, name, gender: the first cells of StudentRowData
    static constexpr std::array<int, kCells> kWidths = {64, 0, 80};

    SpecialistPupilRow(std::shared_ptr<StudentRowData> values, int position, QWidget* parent = nullptr);

    const std::shared_ptr<StudentRowData>& values() const { return values_; }
    QLineEdit* cell(int column) const { return cells_.at(column); }
    ui::IconButton* removeButton() const { return remove_; }
    // The cell's column, or -1.
    int columnOf(const QObject* cell) const;
    // Renames the cells after rows above were removed.
    void setPosition(int position);
    // Shows the values again after a paste; a syllable being composed is kept.
    void showValues();
    // Ends a composition in progress in any cell, so the values hold what the teacher sees.
    void commitComposition();

signals:
    void removeRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::shared_ptr<StudentRowData> values_;
    std::array<QLineEdit*, kCells> cells_{};
    std::array<ui::CompositionTracker*, kCells> trackers_{};
    ui::IconButton* remove_;
};

}  // namespace quillory
