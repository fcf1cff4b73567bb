#pragma once

#include "app/data/models/semester_task.h"

#include <QCoroTask>
#include <QHash>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quillory {

class DefaultChecklistSection;
class PdfDownloadButton;
class SemesterTaskCard;
class SemesterToggle;

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state

// The page at /semester-tasks, "학기말 업무": the school year, the semester toggle, the guide and the add
// button; the built-in checklist of the semester; the teacher's own tasks with their filter. One scrolling
// column at every width.
class SemesterTasksScreen : public QWidget {
    Q_OBJECT
public:
    explicit SemesterTasksScreen(QWidget* parent = nullptr);

    DefaultChecklistSection* checklistSection() const { return checklist_; }
    SemesterToggle* semesterToggle() const { return semesterToggle_; }
    // The task cards in the order shown.
    QList<SemesterTaskCard*> taskCards() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildTaskList();
    void refresh();
    void showTasks(const QList<SemesterTask>& tasks);
    SemesterTaskCard* cardFor(const SemesterTask& task);

    QCoro::Task<> addTask();
    QCoro::Task<> editTask(SemesterTask task);
    QCoro::Task<> deleteTask(SemesterTask task);
    QCoro::Task<> toggleTask(QString taskId);
    void showFailure(const QString& text);

    state::ProviderContainer& container_;
    state::Consumer* consumer_;
    QLabel* year_;
    SemesterToggle* semesterToggle_;
    DefaultChecklistSection* checklist_;
    QWidget* loading_;
    QLabel* failed_;
    QWidget* empty_;
    QLabel* emptyText_;
    QWidget* cardsBox_;
    QVBoxLayout* cards_;
    QHash<QString, SemesterTaskCard*> cardsById_;
};

}  // namespace quillory
