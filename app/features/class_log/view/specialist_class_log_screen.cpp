/*
 * Stacks the specialist header, the holiday notice and the week grid in one column, with the grid
 * taking the height that is left. refresh watches only the selected week and passes its date to
 * the holiday notice. The header follows the week through its own Consumer.
 */
#include "app/features/class_log/view/specialist_class_log_screen.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/class_log/view/specialist_class_log_header.h"
#include "app/features/class_log/widgets/holiday_limit_notice.h"
#include "app/features/class_log/widgets/specialist_class_log_week_grid.h"
#include "platform/state/consumer.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quillory {

SpecialistClassLogScreen::SpecialistClassLogScreen(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("전담 수업일지"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    header_ = new SpecialistClassLogHeader(this);
    column->addWidget(header_);
    holidayNotice_ = makeHolidayLimitNotice(this);
    auto* noticeRow = new QVBoxLayout;
    noticeRow->setContentsMargins(16, 0, 16, 8);
    noticeRow->addWidget(holidayNotice_);
    column->addLayout(noticeRow);
    auto* gridHolder = new QVBoxLayout;
    gridHolder->setContentsMargins(16, 0, 16, 16);
    grid_ = new SpecialistClassLogWeekGrid(this);
    gridHolder->addWidget(grid_);
    column->addLayout(gridHolder, 1);
    // refresh reads through consumer_, so the Consumer is created before the first call.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void SpecialistClassLogScreen::refresh() {
    showHolidayLimitNotice(holidayNotice_, consumer_->watch(selectedWeekProvider).date());
}

// Each paint fills the whole screen with the theme's background colour.
void SpecialistClassLogScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), AppColorsContext::colors(this).background);
}

}  // namespace quillory
