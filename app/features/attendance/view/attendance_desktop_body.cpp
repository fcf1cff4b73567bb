/*
 * Builds the wide page's body: an AsyncBody around the attendance grid, above the mark legend. It
 * switches the body between loading, message and content as the pupils and the selected month's
 * read change. The consumer calls refresh whenever something it watches changes, and refresh also
 * runs once at construction.
 */
#include "app/features/attendance/view/attendance_desktop_body.h"

#include "app/data/providers/shared_data_providers.h"
#include "app/features/attendance/widgets/attendance_mark_legend.h"
#include "app/features/attendance/widgets/selected_month_read.h"
#include "app/shared/widgets/async_body.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"

#include <QVBoxLayout>

namespace quillory {

AttendanceDesktopBody::AttendanceDesktopBody(AttendanceGrid::CellTap onCellTap,
                                             AttendanceGrid::NameTap onStudentNameTap, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    body_ = new AsyncBody(new AttendanceGrid(std::move(onCellTap), std::move(onStudentNameTap)), this);
    // Stretch 1 gives the grid all the spare height; the legend keeps its own size.
    column->addWidget(body_, 1);
    column->addWidget(new AttendanceMarkLegend(this));
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void AttendanceDesktopBody::refresh() {
    const auto students = consumer_->watch(studentsProvider);
    // An error that still has a value keeps showing the pupils, so only an error without one shows
    // the failure text. After that come loading, an empty class, and content, which shows only
    // when showSelectedMonthRead returns true.
    if (students.hasError() && !students.hasValue())
        body_->showMessage(QStringLiteral("학생 목록 로딩 실패"));
    else if (!students.hasValue())
        body_->showLoading();
    else if (students.value()->isEmpty())
        body_->showMessage(QStringLiteral("학급 미설정\n학급구성에서 학생을 먼저 등록하세요."),
                           ui::icons::groups);
    else if (showSelectedMonthRead(*consumer_, *body_))
        body_->showContent();
}

}  // namespace quillory
