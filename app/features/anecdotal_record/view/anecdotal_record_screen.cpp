/*
 * Supplies the two layouts to WidthSwitchedPage. Each call builds a new parentless view: the
 * desktop one when wide, the mobile one when narrow.
 */
#include "app/features/anecdotal_record/view/anecdotal_record_screen.h"

#include "app/features/anecdotal_record/view/anecdotal_record_desktop.h"
#include "app/features/anecdotal_record/view/anecdotal_record_mobile.h"

namespace quillory {

AnecdotalRecordScreen::AnecdotalRecordScreen(QWidget* parent) : WidthSwitchedPage(parent) {}

QWidget* AnecdotalRecordScreen::buildWide() {
    return new DesktopAnecdotalRecord;
}

QWidget* AnecdotalRecordScreen::buildNarrow() {
    return new MobileAnecdotalRecord;
}

}  // namespace quillory
