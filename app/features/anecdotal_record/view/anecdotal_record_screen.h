#pragma once

#include "app/shared/widgets/width_switched_page.h"

namespace quillory {

// The page at /anecdotal-record (homeroom teachers): the class's pupils with the number of records of
// each, and the records of the chosen pupil or of all, filtered by kind and by a search of their content.
// Wider than 600 it shows pupils and records side by side, else as two steps.
class AnecdotalRecordScreen : public WidthSwitchedPage {
    Q_OBJECT
public:
    explicit AnecdotalRecordScreen(QWidget* parent = nullptr);

protected:
    QWidget* buildWide() override;
    QWidget* buildNarrow() override;
};

}  // namespace quillory
