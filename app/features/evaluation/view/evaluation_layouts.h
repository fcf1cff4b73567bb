#pragma once

#include "app/features/evaluation/view/evaluation_side.h"

#include <QWidget>

class QLabel;
class QStackedLayout;

namespace quillory {

namespace state {
class Consumer;
}
class ElidedLabel;
class EvaluationDetailPanel;
class SubjectListPanel;

// Wider than 600: the header, the subject list (240 px) and the detail panel beside it.
class EvaluationWideLayout : public QWidget {
    Q_OBJECT
public:
    explicit EvaluationWideLayout(const EvaluationSide& side, QWidget* parent = nullptr);

    SubjectListPanel* subjectList() const { return subjects_; }
    EvaluationDetailPanel* detail() const { return detail_; }

private:
    SubjectListPanel* subjects_;
    EvaluationDetailPanel* detail_;
};

// 600 or narrower: the subject step, then the chosen subject's detail step. The step is this view's own
// and starts at the subjects whenever the view is made.
class EvaluationNarrowLayout : public QWidget {
    Q_OBJECT
public:
    explicit EvaluationNarrowLayout(const EvaluationSide& side, QWidget* parent = nullptr);

    bool showsDetail() const;
    SubjectListPanel* subjectList() const { return subjects_; }
    EvaluationDetailPanel* detail() const { return detail_; }
    void goBack();

private:
    void refresh();
    void selectSubject(const QString& subject);

    const EvaluationSide& side_;
    state::Consumer* consumer_;
    QStackedLayout* steps_;
    QWidget* listStep_;
    QWidget* detailStep_;
    QLabel* count_;
    ElidedLabel* detailTitle_;
    SubjectListPanel* subjects_;
    EvaluationDetailPanel* detail_;
};

}  // namespace quillory
