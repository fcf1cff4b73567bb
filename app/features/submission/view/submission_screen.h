#pragma once

#include "app/shared/widgets/width_switched_page.h"

namespace quillory {

// The page at /submission (homeroom teachers): the things the pupils must hand in, and for each which
// pupils have handed it in. Wider than 600 it shows the items beside the selected item's check grid, else
// as two steps.
class SubmissionScreen : public WidthSwitchedPage {
    Q_OBJECT
public:
    explicit SubmissionScreen(QWidget* parent = nullptr);

protected:
    QWidget* buildWide() override;
    QWidget* buildNarrow() override;
};

}  // namespace quillory
