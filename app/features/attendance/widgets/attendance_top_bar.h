#pragma once

#include <QCoroTask>
#include <QWidget>

class QLabel;
class QPushButton;

namespace quillory {

namespace state {
class Consumer;
}
namespace ui {
class IconButton;
}

// The attendance page's month bar: the month, previous / next / this month, the batch-notes dialog and
// the workbook export. Below 440 pixels of width the labelled buttons become icon buttons.
class AttendanceTopBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCompactBelow = 440;

    explicit AttendanceTopBar(QWidget* parent = nullptr);

    bool isCompact() const { return compact_; }
    // Exports the selected month as a workbook; completes when it has ended, been refused or failed.
    QCoro::Task<> exportXlsx();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void setCompact(bool compact);
    void step(int months);

    state::Consumer* consumer_;
    QLabel* title_;
    ui::IconButton* previous_;
    ui::IconButton* next_;
    QPushButton* todayWide_;
    ui::IconButton* todayCompact_;
    QPushButton* notesWide_;
    ui::IconButton* notesCompact_;
    QPushButton* exportWide_;
    ui::IconButton* exportCompact_;
    bool compact_ = false;
};

}  // namespace quillory
