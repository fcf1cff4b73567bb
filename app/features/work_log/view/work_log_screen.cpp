#include "app/features/work_log/view/work_log_screen.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/work_log/view/mobile_work_log.h"
#include "app/features/work_log/view/work_log_wide_layout.h"

#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace quillory {

WorkLogScreen::WorkLogScreen(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    chooseLayout(width());
}

void WorkLogScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    chooseLayout(event->size().width());
}

void WorkLogScreen::chooseLayout(int width) {
    const bool narrow = width <= kNarrowWidth;
    if (narrow ? narrow_ != nullptr : wide_ != nullptr)
        return;
    delete wide_;
    delete narrow_;
    wide_ = nullptr;
    narrow_ = nullptr;
    QWidget* shown = nullptr;
    if (narrow)
        shown = narrow_ = new MobileWorkLog(this);
    else
        shown = wide_ = new WorkLogWideLayout(this);
    layout()->addWidget(shown);
    shown->show();
}

void WorkLogScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), AppColorsContext::colors(this).background);
}

}  // namespace quillory
