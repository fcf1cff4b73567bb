/*
 * Assembles the default right panel: a collapse header, an optional quick-add row, then one
 * scrolling column of five sections separated by dividers. Each section brings its own data; this
 * constructor only creates and lays them out.
 */
#include "app/shared/widgets/right_sidebar/default_right_sidebar.h"

#include "app/features/calendar/providers/calendar_providers.h"
#include "app/features/class_management/widgets/quick_event_add_row.h"
#include "app/shared/widgets/right_sidebar/class_summary_section.h"
#include "app/shared/widgets/right_sidebar/missing_docs_section.h"
#include "app/shared/widgets/right_sidebar/sidebar_parts.h"
#include "app/shared/widgets/right_sidebar/student_search_section.h"
#include "app/shared/widgets/right_sidebar/upcoming_events_sidebar_section.h"
#include "app/shared/widgets/right_sidebar/work_log_sidebar_section.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/card.h"
#include "platform/ui/scroll_page.h"

#include <QVBoxLayout>

namespace quillory {

DefaultRightSidebar::DefaultRightSidebar(bool showQuickAdd, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(0);

    layout->addWidget(sidebar_parts::collapseHeader(this));
    // The container is fetched once here and captured by pointer in the quick-add lambda below,
    // which reads the date only when it is called.
    state::ProviderContainer* container = &state::ProviderScope::container();

    if (showQuickAdd) {
        // The day selected on the calendar at the moment of the tap.
        layout->addWidget(
            new QuickEventAddRow([container] { return container->read(selectedDateProvider).date(); }, this));
    }

    // The content widget has no parent yet; scrollPage receives it and places it in the scroll
    // area.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(14, 4, 14, 16);
    column->setSpacing(14);
    // The list order is the on-screen order from top to bottom.
    const QList<QWidget*> sections{new ClassSummarySection(content), new WorkLogSidebarSection(content),
                                   new UpcomingEventsSidebarSection(content),
                                   new StudentSearchSection(content), new MissingDocsSection(content)};
    for (qsizetype i = 0; i < sections.size(); ++i) {
        // A divider goes only between sections, so five sections get four dividers.
        if (i > 0)
            column->addWidget(new ui::Divider(content));
        column->addWidget(sections[i]);
    }
    // The stretch keeps the sections at the top when they are shorter than the panel.
    column->addStretch(1);
    layout->addWidget(ui::scrollPage(content, this), 1);
}

}  // namespace quillory
