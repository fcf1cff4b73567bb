#pragma once

#include "app/shared/widgets/width_switched_page.h"

namespace quillory {

class MobileWorkLog;
class WorkLogWideLayout;

// The page at /work-log: the teacher's work log of the active school year. On a page wider than 600
// pixels the list and the selected entry side by side; at 600 or less the two as steps. Crossing the line
// builds the other layout afresh; the choices (search, filter, switch, selection) stay in the providers.
class WorkLogScreen : public WidthSwitchedPage {
    Q_OBJECT
public:
    explicit WorkLogScreen(QWidget* parent = nullptr);

    WorkLogWideLayout* wideLayout() const;
    MobileWorkLog* narrowLayout() const;

protected:
    QWidget* buildWide() override;
    QWidget* buildNarrow() override;
};

}  // namespace quillory
