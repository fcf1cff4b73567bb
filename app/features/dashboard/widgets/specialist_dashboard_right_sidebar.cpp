/*
 * Builds the specialist's right sidebar as a fixed column: a collapse header, an optional
 * quick-add row, then a scroll page holding four sections separated by dividers. The sidebar
 * itself watches no providers; each section refreshes itself.
 */
#include "app/features/dashboard/widgets/specialist_dashboard_right_sidebar.h"

#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/class_management/widgets/quick_event_add_row.h"
#include "app/features/dashboard/widgets/specialist_sidebar_sections.h"
#include "app/shared/widgets/right_sidebar/sidebar_parts.h"
#include "app/shared/widgets/right_sidebar/upcoming_events_sidebar_section.h"
#include "app/shared/widgets/right_sidebar/work_log_sidebar_section.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/card.h"
#include "platform/ui/scroll_page.h"

#include <QVBoxLayout>

namespace quillory {

SpecialistDashboardRightSidebar::SpecialistDashboardRightSidebar(bool showQuickAdd, QWidget* parent)
    : QWidget(parent), showQuickAdd_(showQuickAdd) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(sidebar_parts::collapseHeader(this));
    if (showQuickAdd) {
        // The container pointer is captured, not a date, so the selected date is read only when
        // the quick-add row asks for it.
        state::ProviderContainer* container = &state::ProviderScope::container();
        // The day selected on the calendar at the moment of the tap.
        layout->addWidget(
            new QuickEventAddRow([container] { return container->read(selectedDateProvider).date(); }, this));
    }

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(14, 4, 14, 16);
    column->setSpacing(8);
    // The sections are parented to the content widget so that they scroll with it; their order
    // here is the order on screen.
    const QList<QWidget*> sections{new TodayClassesSection(content), new SpecialistOverviewSection(content),
                                   new WorkLogSidebarSection(content),
                                   new UpcomingEventsSidebarSection(content)};
    for (qsizetype i = 0; i < sections.size(); ++i) {
        // Dividers go only between sections, giving three for the four sections.
        if (i > 0)
            column->addWidget(new ui::Divider(content));
        column->addWidget(sections[i]);
    }
    column->addStretch(1);
    // Stretch 1 lets the scroll page take all the height left below the header and the quick-add
    // row.
    layout->addWidget(ui::scrollPage(content, this), 1);
}

}  // namespace quillory
