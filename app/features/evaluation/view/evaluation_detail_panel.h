#pragma once

#include "app/data/models/evaluation.h"
#include "app/features/evaluation/view/evaluation_side.h"
#include "app/features/evaluation/widgets/comment_tile_list.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace quillory {

namespace state {
class Consumer;
}
class AsyncBody;
class ClassChipBar;
class ElidedLabel;
class EvaluationAreaTabBar;

// The chosen subject's areas and one comment tile per pupil (of the shown class, for a specialist), with
// the area actions. The same for both pages and both layouts; `compact` is the narrow layout's form.
class EvaluationDetailPanel : public QWidget {
    Q_OBJECT
public:
    EvaluationDetailPanel(const EvaluationSide& side, bool compact, QWidget* parent = nullptr);

    AsyncBody* body() const { return body_; }
    AsyncBody* pupilBody() const { return pupilBody_; }
    EvaluationAreaTabBar* areaBar() const { return areaBar_; }
    ClassChipBar* classBar() const { return classBar_; }
    CommentTileList* tileList() const { return tiles_; }
    QString headText() const;
    QString noAreasText() const;

    QCoro::Task<> addArea();
    QCoro::Task<> renameArea(EvaluationArea area);
    QCoro::Task<> deleteArea(EvaluationArea area);

private:
    void refresh();
    void showPupils(const QString& subject, const Evaluation& plan, const std::optional<QString>& areaId);
    void showHomeroomPupils(const QString& subject, const std::optional<QString>& areaId);
    void showSpecialistPupils(const QString& subject, const std::optional<QString>& areaId);
    // The plan to change: the stored one when it is the subject's current value, else the one shown.
    Evaluation currentPlan(const QString& subject) const;
    QCoro::Task<bool> storePlan(Evaluation plan, QString failurePrefix);

    const EvaluationSide& side_;
    bool compact_;
    state::Consumer* consumer_;
    AsyncBody* body_;
    ElidedLabel* subjectName_;
    QLabel* counts_;
    QLabel* areaCount_;
    EvaluationAreaTabBar* areaBar_;
    ClassChipBar* classBar_;
    QStackedWidget* pupilStack_;
    QWidget* noAreas_;
    AsyncBody* pupilBody_;
    CommentTileList* tiles_;
    std::optional<Evaluation> shownPlan_;
};

}  // namespace quillory
