#pragma once

#include "app/shared/widgets/width_switched_page.h"

#include <QWidget>

class QStackedLayout;

namespace quillory {

namespace state {
class Consumer;
}
struct EvaluationSide;

// One evaluation page (homeroom or specialist) in the layout its width calls for.
class EvaluationPage : public WidthSwitchedPage {
    Q_OBJECT
public:
    explicit EvaluationPage(const EvaluationSide& side, QWidget* parent = nullptr);

protected:
    QWidget* buildWide() override;
    QWidget* buildNarrow() override;

private:
    const EvaluationSide& side_;
};

// The specialist teacher's evaluation page.
class SpecialistEvaluationScreen : public EvaluationPage {
    Q_OBJECT
public:
    explicit SpecialistEvaluationScreen(QWidget* parent = nullptr);
};

// The page at /evaluation: the homeroom page, or the specialist page while the teacher mode is specialist;
// it switches when the mode changes.
class EvaluationScreen : public QWidget {
    Q_OBJECT
public:
    explicit EvaluationScreen(QWidget* parent = nullptr);

    EvaluationPage* shownPage() const { return page_; }
    bool showsSpecialist() const;

private:
    void refresh();

    state::Consumer* consumer_;
    QStackedLayout* stack_;
    EvaluationPage* page_ = nullptr;
};

}  // namespace quillory
