/*
 * Supplies the two layouts WidthSwitchedPage chooses between, building a new parentless view on
 * each call.
 */
#include "app/features/submission/view/submission_screen.h"

#include "app/features/submission/view/submission_desktop.h"
#include "app/features/submission/view/submission_mobile.h"

namespace quillory {

SubmissionScreen::SubmissionScreen(QWidget* parent) : WidthSwitchedPage(parent) {}

QWidget* SubmissionScreen::buildWide() {
    return new DesktopSubmission;
}

QWidget* SubmissionScreen::buildNarrow() {
    return new MobileSubmission;
}

}  // namespace quillory
