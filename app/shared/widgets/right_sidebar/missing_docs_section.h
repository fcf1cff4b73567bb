#pragma once

#include "app/shared/widgets/right_sidebar/missing_docs.h"

#include <QCoroTask>
#include <QWidget>

class QVBoxLayout;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state

// "미제출 출결 서류": the proof papers still missing, as runs of school days per pupil and paper; a tap on a
// row marks its paper submitted on every day of the run.
class MissingDocsSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownRows = 6;

    explicit MissingDocsSection(QWidget* parent = nullptr);

private:
    void refresh();
    QCoro::Task<> markSubmitted(MissingDocRange range);

    state::Consumer* consumer_;
    QVBoxLayout* rows_;
};

}  // namespace quillory
