/*
 * Builds the work-log page's two layouts on demand for WidthSwitchedPage and returns whichever one
 * is shown, cast to its own type. The accessor for the layout that is not currently built returns
 * null.
 */
#include "app/features/work_log/view/work_log_screen.h"

#include "app/features/work_log/view/mobile_work_log.h"
#include "app/features/work_log/view/work_log_wide_layout.h"

namespace quillory {

WorkLogScreen::WorkLogScreen(QWidget* parent) : WidthSwitchedPage(parent) {}

WorkLogWideLayout* WorkLogScreen::wideLayout() const {
    return qobject_cast<WorkLogWideLayout*>(shownLayout());
}

MobileWorkLog* WorkLogScreen::narrowLayout() const {
    return qobject_cast<MobileWorkLog*>(shownLayout());
}

QWidget* WorkLogScreen::buildWide() {
    return new WorkLogWideLayout(this);
}

QWidget* WorkLogScreen::buildNarrow() {
    return new MobileWorkLog(this);
}

}  // namespace quillory
