#pragma once

#include "app/data/models/student.h"
#include "app/features/attendance/utils/mark_runs.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace quillory {

class ElidedLabel;

namespace ui {
class TextField;
}

// The mark of a run: its symbol and group word in the mark's colour, on a tint of it.
class MarkBadge : public QWidget {
public:
    explicit MarkBadge(QWidget* parent = nullptr);
    void setMark(AttendanceMark mark);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text() const;

    AttendanceMark mark_ = AttendanceMark::sickAbsent;
};

// One run of the batch-notes dialog: the pupil (on the pupil's first row only; a tap empties the pupil's
// fields), the run's dates, its mark and its note field. The row and its field live as long as the
// dialog, so typed and composing text survive every refresh.
class MarkRunRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 116;

    MarkRunRow(const Student& student, const MarkRun& run, int year, int month, QWidget* parent = nullptr);

    // The pupil's name may change while the dialog is open, and only the first row shows it.
    void showPupil(const Student& student, bool firstOfPupil);
    ui::TextField* field() const { return field_; }
    // The field's text as the user sees it, trimmed, with a syllable still being composed.
    QString shownNote() const;

signals:
    void pupilTapped();

private:
    QPushButton* pupil_;
    ElidedLabel* pupilName_;
    ui::TextField* field_;
    QString dates_;
};

}  // namespace quillory
