#pragma once

#include "app/shared/widgets/message_durations.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QList>

class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QLineEdit;

namespace quillory {

namespace state {
class ProviderContainer;
}
namespace ui {
class BusyIndicator;
class IconButton;
class TextField;
}  // namespace ui
class ElidedLabel;
class PupilCellKeys;
class SpecialistPupilRow;

// The roster of one specialist class, typed or pasted as a table of number, name and gender and saved as
// a whole: the stored roster is replaced in one commit, so a failed save leaves it as it was; stored pupils
// that cannot be read, never shown here, are kept as they are. Opens on the table when the class has pupils,
// else on the head count. Ends with the number of pupils saved (0 after emptying the class), or with
// nothing. Once the table has been edited, and while a save runs, only its buttons close it.
class SpecialistStudentManagementDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 720;
    static constexpr int kMaxHeight = 680;
    static constexpr int kMaxHeadCount = 60;

    SpecialistStudentManagementDialog(int grade, int classNumber, QString label,
                                      state::ProviderContainer& container);

    bool isLoading() const;
    // 1: the head count, 2: the table.
    int step() const;
    ui::TextField* headCountField() const { return headCount_; }
    QList<SpecialistPupilRow*> rows() const { return rows_; }
    ElidedLabel* tableTitle() const { return tableTitle_; }
    ui::IconButton* backButton() const { return back_; }
    // Lays a pasted block over the table from the cell at (row, column).
    void paste(const QString& block, int row, int column);
    QSize sizeHint() const override;
    // The table takes the room it is given, up to the dialog's largest height, not just its least.
    int heightForWidth(int width) const override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildStep1();
    QWidget* buildStep2();
    QCoro::Task<> load();
    void goToTable();
    void appendRow(int number, const QString& name = {}, const QString& gender = {});
    void addRow();
    void removeRow(SpecialistPupilRow* row);
    void moveToNextRow(QLineEdit* cell);
    void showTable();
    // The table's strips and fields in the colours of the theme shown.
    void paintTable();
    void markEdited();
    void setSaving(bool saving);
    void showMessage(const QString& text, int durationMs = kShortMessageMs);
    QCoro::Task<> save();
    // Whether the save may replace the stored roster: yes when it was read at the opening; else it is read
    // again, and pupils found there, or a roster still unreadable, are replaced only on the teacher's word.
    QCoro::Task<bool> mayReplaceStored();
    QCoro::Task<> saveEmpty();

    int grade_;
    int classNumber_;
    QString label_;
    state::ProviderContainer& container_;
    QStackedWidget* pages_;
    ui::TextField* headCount_;
    ui::IconButton* back_;
    ElidedLabel* tableTitle_;
    QPushButton* addRow_;
    QScrollArea* rowsScroll_;
    QWidget* rowsBox_ = nullptr;
    QVBoxLayout* rowsLayout_;
    PupilCellKeys* keys_;
    QPushButton* cancel_;
    QPushButton* save_;
    ui::BusyIndicator* busy_;
    QList<SpecialistPupilRow*> rows_;
    bool loadStarted_ = false;
    bool storedKnown_ = false;  // the stored roster was read
    bool hadStoredPupils_ = false;
    bool edited_ = false;
    bool saving_ = false;
};

// Opens the dialog over `context`; the number of pupils saved, or none when it was closed without a save.
QCoro::Task<std::optional<int>> showSpecialistStudentDialog(QWidget* context, int grade, int classNumber,
                                                            QString label);

}  // namespace quillory
