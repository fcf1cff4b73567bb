#pragma once

#include "app/features/attendance/utils/attendance_month_selection.h"
#include "app/features/attendance/utils/mark_runs.h"
#include "platform/ui/dialog.h"

#include <QCoroTask>
#include <QHash>
#include <QList>

#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace quillory {

class AsyncBody;
class ElidedLabel;
class MarkRunRow;

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
namespace ui {
class BusyIndicator;
class IconButton;
}  // namespace ui

// Writes or changes the notes of the attendance page's month in one place: every run of days with the
// same mark, pupil by pupil, each with one note field. "저장" writes the changed runs' notes to every day
// of each run, all in one batch; marks and papers stay. The list follows the month live; the fields are
// kept per run, so typed text survives a refresh. Until the month is read it lists nothing and says why.
class AttendanceNotesBatchDialog : public ui::Dialog {
    Q_OBJECT
public:
    static QCoro::Task<> show(QWidget* context);

    explicit AttendanceNotesBatchDialog(state::ProviderContainer& container, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    bool isSaving() const { return saving_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // A pupil's rounded block and the rows of the pupil's runs in it.
    struct PupilBlock {
        QWidget* frame = nullptr;
        QVBoxLayout* rows = nullptr;
    };

    void refresh();
    MarkRunRow* rowFor(const StudentMarkRuns& group, const MarkRun& run);
    PupilBlock& blockFor(const QString& studentId);
    void clearPupil(const QString& studentId);
    void focusNextAfter(MarkRunRow* row);
    QCoro::Task<> save();
    void setSaving(bool saving);
    void showState();
    void restyle();
    bool holdsUnsavedText() const;
    // The key a run's row is kept under: the month's id and the run's own key.
    QString rowKey(const MarkRun& run) const;

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    ui::IconButton* close_;
    ElidedLabel* summary_;
    QStackedWidget* area_;
    AsyncBody* monthBody_;
    QVBoxLayout* blocks_;
    QPushButton* cancel_;
    QPushButton* save_;
    ui::BusyIndicator* saveBusy_;

    // The list as last built, and the month it belongs to.
    std::optional<AttendanceMonthSelection> shownMonth_;
    QList<StudentMarkRuns> groups_;
    QList<MarkRunRow*> shownRows_;  // in list order
    QHash<QString, MarkRunRow*> rows_;
    QHash<QString, PupilBlock> pupilBlocks_;
    bool saving_ = false;
};

}  // namespace quillory
