#pragma once

#include "app/data/models/semester_task.h"

#include <QFrame>

class QLabel;

namespace quillory {

class ElidedLabel;
class TonePill;

namespace ui {
class IconButton;
}

// One of the teacher's tasks: a round check that completes or reopens it, its title, deadline, memo and
// category, and buttons to edit and delete it. It only reports taps; the page acts on them.
class SemesterTaskCard : public QFrame {
    Q_OBJECT
public:
    explicit SemesterTaskCard(const SemesterTask& task, QWidget* parent = nullptr);

    // Shows the task as it is now (the clock is read for the deadline's colour).
    void setTask(const SemesterTask& task);
    const SemesterTask& task() const { return task_; }
    QLabel* deadlineLabel() const { return deadline_; }
    bool showsDeadlineAsDue() const { return due_; }

signals:
    void toggleRequested(const SemesterTask& task);
    void editRequested(const SemesterTask& task);
    void deleteRequested(const SemesterTask& task);

protected:
    void changeEvent(QEvent* event) override;

private:
    void restyle();

    SemesterTask task_;
    ui::IconButton* check_;
    ElidedLabel* title_;
    QLabel* deadline_;
    ElidedLabel* memo_;
    TonePill* category_;
    bool due_ = false;
};

}  // namespace quillory
