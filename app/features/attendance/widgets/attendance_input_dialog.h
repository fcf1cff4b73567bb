#pragma once

#include "app/data/models/attendance_mark.h"
#include "app/data/models/attendance_month.h"
#include "app/data/models/student.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QDate>
#include <QList>

class QCheckBox;
class QLabel;
class QPushButton;

namespace quillory {

namespace state {
class ProviderContainer;
}
namespace ui {
class BusyIndicator;
class Chip;
class IconButton;
class TextArea;
}  // namespace ui

// Records, changes or erases one pupil's attendance over a run of days: a mark, a note and the proof
// papers. It opens on the stored content of the given day, widened to the neighbouring days of its month
// with exactly the same content, so a run entered together is edited together. A save writes the range
// and erases the days of the old run it no longer covers, in one batch; "삭제" erases the chosen range.
// While a write runs, or while it holds a note typed but not saved, only its own buttons close it.
class AttendanceInputDialog : public ui::Dialog {
    Q_OBJECT
public:
    // Completes when the dialog has closed; what changed reaches every view through the month's stream.
    static QCoro::Task<> show(QWidget* context, QDate date, Student student);

    AttendanceInputDialog(QDate date, Student student, state::ProviderContainer& container,
                          QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // For tests: the state the dialog shows.
    AttendanceMark selectedMark() const { return mark_; }
    QDate startDate() const { return start_; }
    QDate endDate() const { return end_; }
    bool isLoaded() const { return loaded_; }
    bool isBusy() const { return busy_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<> load();
    QCoro::Task<> save();
    QCoro::Task<> clear();
    QCoro::Task<> pickDate(bool start);

    void fill(const AttendanceMonth& month);
    void selectGroup(MarkGroup group);
    void selectMark(AttendanceMark mark);
    void setBusy(bool busy, bool deleting = false);
    void showState();
    void restyle();
    QString noteText() const;
    bool holdsUnsavedNote() const;

    state::ProviderContainer& container_;
    const Student student_;
    const QDate opening_;
    QDate start_;
    QDate end_;
    MarkGroup group_ = MarkGroup::absent;
    AttendanceMark mark_ = AttendanceMark::sickAbsent;
    AttendanceDocs ticked_;
    QString storedNote_;
    bool hadContent_ = false;
    bool loaded_ = false;
    bool busy_ = false;
    bool deleting_ = false;

    ui::IconButton* close_;
    QList<ui::Chip*> groupChips_;
    QList<ui::Chip*> kindChips_;
    QPushButton* startField_;
    QPushButton* endField_;
    ui::TextArea* note_;
    QLabel* papersLabel_;
    QList<QCheckBox*> paperBoxes_;
    QPushButton* delete_;
    QPushButton* cancel_;
    QPushButton* save_;
    ui::BusyIndicator* deleteBusy_;
    ui::BusyIndicator* saveBusy_;
};

}  // namespace quillory
