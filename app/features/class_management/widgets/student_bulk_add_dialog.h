#pragma once

#include "app/features/class_management/utils/student_numbers.h"
#include "app/features/class_management/utils/student_row_data.h"
#include "app/features/class_management/widgets/bulk_add_row.h"
#include "app/shared/widgets/message_durations.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QList>

#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace quillory {

namespace state {
class ProviderContainer;
}
namespace ui {
class BusyIndicator;
class TextField;
}  // namespace ui
class PupilCellKeys;

// "학생 일괄 추가": first how many pupils, then a table of pre-numbered rows to type or paste from a
// spreadsheet, saved as one pupil per named row. Closes with the number of pupils stored. A tap beside it
// never closes it.
class StudentBulkAddDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 900;
    static constexpr int kMaxHeight = 680;
    static constexpr int kMaxHeadCount = 60;
    static constexpr int kTableMinWidth = 620;
    // Narrow below this window width.
    static constexpr int kNarrowWindow = 600;

    StudentBulkAddDialog(int grade, int classNumber, int startNumber, state::ProviderContainer& container);

    int step() const;
    bool isNarrow() const { return narrow_; }
    ui::TextField* headCountField() const { return headCount_; }
    // Every row of the table, the ones still waiting to be built built now.
    QList<BulkAddRow*> rows();
    QLabel* keyHint() const { return keyHint_; }
    QScrollArea* tableScroll() const { return tableScroll_; }
    // Lays a pasted block over the table from the cell at (row, column).
    void paste(const QString& block, int row, int column);
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildStep1();
    QWidget* buildStep2();
    void goToStep2();
    void backToStep1();
    void applyWidth();
    void setSaving(bool saving);
    void showMessage(const QString& text, int durationMs = kShortMessageMs);
    void moveToNextRow(QLineEdit* cell);
    void buildRows(qsizetype upTo);
    QCoro::Task<> pickBirth(std::shared_ptr<BulkRowState> row);
    QCoro::Task<> save();

    int grade_;
    int classNumber_;
    int startNumber_;
    state::ProviderContainer& container_;
    QStackedWidget* steps_;
    ui::TextField* headCount_;
    QLabel* step2Title_;
    QLabel* keyHint_;
    QScrollArea* tableScroll_;
    QWidget* rowsBox_;
    QVBoxLayout* rowsLayout_;
    PupilCellKeys* keys_;
    QPushButton* cancel1_;
    QPushButton* cancel2_;
    QPushButton* save_;
    ui::BusyIndicator* busy_;
    // The values of every row; the rows' widgets are built from the top, the later ones after the first
    // frame.
    QList<std::shared_ptr<BulkRowState>> states_;
    QList<BulkAddRow*> rows_;
    QTimer* rowBuilder_;
    int storedCount_ = 0;
    bool saving_ = false;
    bool narrow_ = false;
};

// Opens the dialog over `context`; the number of pupils stored (0 when it was cancelled).
QCoro::Task<int> showStudentBulkAddDialog(QWidget* context, int grade, int classNumber, int startNumber);

}  // namespace quillory
