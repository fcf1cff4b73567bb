#pragma once

#include "app/data/models/student.h"
#include "app/data/models/submission_item.h"

#include <QAbstractButton>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QPair>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace quillory {

namespace state {
class ProviderContainer;
}
class TonePill;
class CheckTileArea;

// One pupil of the check grid: "<number>. <name>" with a filled check when handed in, an empty circle
// when not. Its accessible name is its text, its checked state whether the pupil has handed it in.
class StudentCheckTile : public QAbstractButton {
    Q_OBJECT
public:
    StudentCheckTile(const Student& student, QWidget* parent = nullptr);

    const Student& student() const { return student_; }
    void setSubmitted(bool submitted);
    bool isSubmitted() const { return isChecked(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    Student student_;
};

// The pupils of the class against one item: its title and description, "<submitted> / <total>", a
// progress bar and a grid of pupil tiles whose columns follow the width the grid gets. A tap switches a
// pupil between handed in and not (after the demo guard). The tile shows the state asked for at once and
// holds it until the live stream delivers it, so a second tap acts on what the first asked for and two
// taps never send the same change; a failed write restores the tile and says so.
class StudentCheckGrid : public QWidget {
    Q_OBJECT
public:
    explicit StudentCheckGrid(state::ProviderContainer& container, QWidget* parent = nullptr);

    void setItem(const SubmissionItem& item, const QList<Student>& students);
    StudentCheckTile* tileOf(const QString& studentId) const;
    QString countText() const;
    int columns() const;

private:
    using PendingKey = QPair<QString, QString>;  // item id, pupil id

    void toggle(const Student& student);
    QCoro::Task<> send(QString itemId, QString studentId, bool submitted);
    bool shownSubmitted(const QString& studentId) const;
    void showTiles();

    state::ProviderContainer& container_;
    SubmissionItem item_;
    QList<Student> students_;
    QHash<PendingKey, bool> pending_;
    QLabel* title_;
    QLabel* description_;
    TonePill* count_;
    QProgressBar* progress_;
    CheckTileArea* area_;
    QList<StudentCheckTile*> tiles_;
};

}  // namespace quillory
