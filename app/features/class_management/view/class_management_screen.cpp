/*
 * Builds the two set-up layouts as fixed stacks of sections and shows the one that matches the
 * teacher mode. Each refresh reads the mode through the consumer. When the mode is unchanged it
 * keeps the current page; otherwise it deletes that page and builds the other one, so no section
 * survives a switch.
 */
#include "app/features/class_management/view/class_management_screen.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_management/view/class_setup_checklist.h"
#include "app/features/class_management/view/setup_page.h"
#include "app/features/class_management/view/specialist_max_periods_section.h"
#include "app/features/class_management/widgets/class_info_section.h"
#include "app/features/class_management/widgets/custom_subject_section.h"
#include "app/features/class_management/widgets/school_event_section.h"
#include "app/features/class_management/widgets/semester_settings_section.h"
#include "app/features/class_management/widgets/specialist_class_section.h"
#include "app/features/class_management/widgets/specialist_hours_section.h"
#include "app/features/class_management/widgets/specialist_student_section.h"
#include "app/features/class_management/widgets/specialist_subject_section.h"
#include "app/features/class_management/widgets/specialist_teacher_hours_section.h"
#include "app/features/class_management/widgets/specialist_timetable_section.h"
#include "app/features/class_management/widgets/student_roster_table.h"
#include "app/features/class_management/widgets/subject_hours_section.h"
#include "app/features/class_management/widgets/timetable_editor.h"
#include "app/features/settings/providers/settings_providers.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"

#include <QPainter>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Extra distance above the first section. addSection subtracts the layout's own spacing from it.
constexpr int kGapBelowHeader = 12;

}  // namespace

SetupPage* buildHomeroomSetupPage() {
    auto* page =
        new SetupPage(ui::icons::groups, &AppColorsExtension::pastelLavender, QStringLiteral("학급구성"));
    // The checklist strip comes first and alone takes the wider gap; in the specialist layout, the
    // semester settings take that gap instead.
    page->addSection(new ClassSetupChecklist, kGapBelowHeader);
    page->addSection(new SemesterSettingsSection);
    page->addSection(new ClassInfoSection);
    page->addSection(new StudentRosterTable);
    page->addSection(new CustomSubjectSection(false));
    page->addSection(new TimetableEditor);
    page->addSection(new SchoolEventSection);
    page->addSection(new SubjectHoursSection);
    page->addSection(new SpecialistHoursSection);
    return page;
}

SetupPage* buildSpecialistSetupPage() {
    auto* page =
        new SetupPage(ui::icons::classroom, &AppColorsExtension::pastelMint, QStringLiteral("전담설정"));
    page->addSection(new SemesterSettingsSection, kGapBelowHeader);
    // The same custom-subject section class as in the homeroom layout, built with true instead of
    // false.
    page->addSection(new CustomSubjectSection(true));
    page->addSection(new SpecialistSubjectSection);
    page->addSection(new SpecialistMaxPeriodsSection);
    page->addSection(new SpecialistClassSection);
    page->addSection(new SpecialistStudentSection);
    page->addSection(new SpecialistTimetableSection);
    page->addSection(new SpecialistTeacherHoursSection);
    page->addSection(new SchoolEventSection);
    return page;
}

ClassManagementScreen::ClassManagementScreen(QWidget* parent) : QWidget(parent) {
    // The layout must exist before the first refresh, which adds the page to it through layout().
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // refresh re-reads the mode through watch, and the callback given to the consumer runs refresh
    // again.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void ClassManagementScreen::refresh() {
    const bool specialist = consumer_->watch(teacherModeProvider) == TeacherMode::specialist;
    // page_ starts null, so the first call always builds a page, even though specialist_ starts
    // false.
    if (page_ && specialist == specialist_)
        return;
    specialist_ = specialist;
    // The old page and its sections are destroyed before the new one is added, so the screen holds
    // one layout at a time.
    delete page_;
    page_ = specialist ? buildSpecialistSetupPage() : buildHomeroomSetupPage();
    layout()->addWidget(page_);
    page_->show();  // on an open page, at once rather than on the layout's next turn
}

void ClassManagementScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Fills the whole widget with the theme's background colour on every paint.
    painter.fillRect(rect(), AppColorsContext::colors(this).background);
}

}  // namespace quillory
