#pragma once

#include "app/data/models/student.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QList>

class QPushButton;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class IconButton;
}
class RosterTable;
class TonePill;

// "학생 명렬표": every pupil of the class, live, with an edit and a delete button per row, and the roster
// workbook's export. Narrow (no birth date or phone, an icon-only export) in a window 600 wide or less.
class StudentRosterDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 720;
    static constexpr int kMaxHeight = 640;
    static constexpr int kNarrowWindow = 600;

    StudentRosterDialog(QList<Student> given, state::ProviderContainer& container);

    bool isNarrow() const { return narrow_; }
    RosterTable* table() const { return table_; }
    TonePill* countBadge() const { return count_; }
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void applyWidth();
    QCoro::Task<> exportXlsx();

    QList<Student> given_;
    QList<Student> shown_;
    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    TonePill* count_;
    QPushButton* exportWide_;
    ui::IconButton* exportNarrow_;
    RosterTable* table_;
    bool narrow_ = false;
};

QCoro::Task<> showStudentRosterDialog(QWidget* context, QList<Student> students);

}  // namespace quillory
