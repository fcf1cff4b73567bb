#include "app/features/attendance/view/attendance_screen.h"

#include "app/features/attendance/providers/attendance_month_providers.h"
#include "app/features/attendance/utils/attendance_entry_date.h"
#include "app/features/attendance/view/attendance_desktop_body.h"
#include "app/features/attendance/widgets/attendance_header.h"
#include "app/features/attendance/widgets/attendance_input_dialog.h"
#include "app/features/attendance/widgets/mobile_card_view.h"
#include "platform/core/clock.h"
#include "platform/state/provider_scope.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace quillory {

namespace {

AttendanceMonthSelection selectedMonth() {
    return state::ProviderScope::container().read(selectedAttendanceMonthProvider);
}

void selectMonth(const AttendanceMonthSelection& month) {
    state::ProviderScope::container().read(selectedAttendanceMonthProvider.notifier).setState(month);
}

}  // namespace

AttendanceScreen::AttendanceScreen(QWidget* parent) : WidthSwitchedPage(parent) {
    setObjectName(QStringLiteral("attendance-screen"));
    setAccessibleName(QStringLiteral("출결관리"));
    // The page's controls take the focus from the keyboard only, so a click on any of them leaves it
    // here (Qt gives a click's focus to the nearest ancestor that takes clicks) and the month keys work.
    setFocusPolicy(Qt::StrongFocus);
}

QWidget* AttendanceScreen::buildWide() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AttendanceHeader(page));
    column->addWidget(
        new AttendanceDesktopBody([this](const Student& student, int day) { onCellTap(student, day); },
                                  [this](const Student& student) { onStudentNameTap(student); }, page),
        1);
    return page;
}

QWidget* AttendanceScreen::buildNarrow() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AttendanceHeader(page));
    column->addWidget(new MobileCardView(page), 1);
    return page;
}

void AttendanceScreen::showEvent(QShowEvent* event) {
    WidthSwitchedPage::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void AttendanceScreen::keyPressEvent(QKeyEvent* event) {
    // A held key moves one month only. Keys reach the page from the focused control inside it when that
    // control does not use them itself.
    if (event->isAutoRepeat()) {
        WidthSwitchedPage::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            selectMonth(selectedMonth().previous());
            break;
        case Qt::Key_Right:
            selectMonth(selectedMonth().next());
            break;
        case Qt::Key_Home:
            selectMonth(AttendanceMonthSelection::thisMonth());
            break;
        default:
            WidthSwitchedPage::keyPressEvent(event);
            return;
    }
    event->accept();
}

void AttendanceScreen::onCellTap(const Student& student, int day) {
    const AttendanceMonthSelection month = selectedMonth();
    AttendanceInputDialog::show(this, QDate(month.year(), month.month(), day), student);
}

void AttendanceScreen::onStudentNameTap(const Student& student) {
    AttendanceInputDialog::show(this, attendanceEntryDate(selectedMonth(), Clock::current().today()),
                                student);
}

}  // namespace quillory
