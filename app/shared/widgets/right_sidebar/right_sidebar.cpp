#include "app/shared/widgets/right_sidebar/right_sidebar.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_log/widgets/class_log_right_sidebar.h"
#include "app/features/class_log/widgets/specialist_class_log_right_sidebar.h"
#include "app/features/dashboard/widgets/specialist_dashboard_right_sidebar.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/shared/widgets/right_sidebar/default_right_sidebar.h"
#include "app/shared/widgets/right_sidebar/settings_error_panel.h"
#include "platform/state/consumer.h"

#include <QPainter>
#include <QStackedLayout>

namespace quillory {

RightSidebar::RightSidebar(QWidget* parent) : QWidget(parent) {
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(1, 0, 0, 0);  // the left border
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void RightSidebar::setLocation(const QString& path) {
    path_ = path;
    refresh();
}

void RightSidebar::refresh() {
    const RightSidebarContent content =
        rightSidebarContentFor(consumer_->watch(schoolSettingsProvider), path_);
    if (content != content_ || !current_)
        showContent(content);
}

void RightSidebar::showContent(RightSidebarContent content) {
    content_ = content;
    // The new panel is built before the old one goes: showing and removing widgets under the pointer asks
    // the window system where the pointer is, and that question waits for the window system to finish
    // what it was sent before (at start, the first frame), which it does meanwhile.
    QWidget* previous = current_;
    switch (content) {
        case RightSidebarContent::settingsError:
            current_ = new SettingsErrorPanel(this);
            break;
        case RightSidebarContent::homeroomDefault:
        case RightSidebarContent::homeroomDefaultWithQuickAdd:
            current_ =
                new DefaultRightSidebar(content == RightSidebarContent::homeroomDefaultWithQuickAdd, this);
            break;
        case RightSidebarContent::specialistDashboard:
        case RightSidebarContent::specialistDashboardWithQuickAdd:
            current_ = new SpecialistDashboardRightSidebar(
                content == RightSidebarContent::specialistDashboardWithQuickAdd, this);
            break;
        case RightSidebarContent::homeroomClassLog:
            current_ = new ClassLogRightSidebar(this);
            break;
        case RightSidebarContent::specialistClassLog:
            current_ = new SpecialistClassLogRightSidebar(this);
            break;
        default:
            // Loading, or a panel of a page not built yet: the bare surface.
            current_ = new QWidget(this);
            break;
    }
    stack_->addWidget(current_);
    stack_->setCurrentWidget(current_);
    delete previous;
}

void RightSidebar::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.fillRect(rect(), colors.surface);
    painter.fillRect(QRect(0, 0, 1, height()), colors.border);
}

}  // namespace quillory
