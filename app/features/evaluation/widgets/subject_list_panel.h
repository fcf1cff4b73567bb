#pragma once

#include "app/features/evaluation/view/evaluation_side.h"

#include <QCoroTask>
#include <QListWidget>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace quillory {

namespace state {
class Consumer;
}
class AsyncBody;

// The subjects of a page as a list of tiles, the chosen one tinted, a dot for each subject with a stored
// plan; a click, or Enter or Space on the tile the arrows reached, chooses a subject. On the homeroom page
// of the wide layout the tiles can be dragged into a new order, which is stored.
class SubjectListPanel : public QWidget {
    Q_OBJECT
public:
    enum class Form { wide, narrow };

    SubjectListPanel(const EvaluationSide& side, Form form, QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    AsyncBody* body() const { return body_; }
    QStringList shownSubjects() const { return shown_; }
    // A drop after dragging the subject at `from` to the drop position `to` of the shown list.
    QCoro::Task<> dropSubject(int from, int to);

signals:
    void subjectChosen(const QString& subject);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void showKeyboardPlace();
    QWidget* makeTile(const QString& subject, bool chosen, bool hasPlan);

    const EvaluationSide& side_;
    Form form_;
    state::Consumer* consumer_ = nullptr;
    QLabel* count_;
    QListWidget* list_;
    AsyncBody* body_;
    QStringList shown_;
};

}  // namespace quillory
