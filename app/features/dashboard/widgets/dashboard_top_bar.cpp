/*
 * Builds the dashboard's fixed-height top row and keeps it in step with the school settings, class
 * info and specialist providers through a Consumer whose callback reruns refresh. The constructor
 * creates the lead-in spacer, the date label, the school badge and the four mode badges once.
 * After that, refresh only changes their text, colours, tap targets and visibility. resizeEvent
 * also calls refresh, but only when the width crosses between wide and narrow, so narrow_ always
 * holds the mode chosen by the last refresh.
 */
#include "app/features/dashboard/widgets/dashboard_top_bar.h"

#include "app/core/router/page_paths.h"
#include "app/core/router/router_provider.h"
#include "app/core/services/platform_clients.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/dashboard/widgets/dashboard_badge.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/shared/widgets/glyph_label.h"
#include "app/shared/widgets/width_switched_page.h"
#include "app/shared/widgets/window_drag.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>

namespace quillory {

namespace {

using C = AppColorsExtension;

// The router is read when the badge is tapped, not when the handler is built, so each tap goes
// through the router the container holds at that moment.
std::function<void()> goTo(state::Consumer* consumer, const QString& path) {
    return [consumer, path] { consumer->read(routerProvider)->go(path); };
}

// Joins caption, a space, the count and the counter suffix; for example ("담당 학급", 3) gives "담당 학급
// 3개".
QString countLabel(const QString& caption, int count) {
    return QStringLiteral("%1 %2개").arg(caption).arg(count);
}

}  // namespace

DashboardTopBar::DashboardTopBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    // A blank spacer of kLeadIn pixels. refresh shows it only in narrow mode, which leaves the
    // start of the row free.
    leadIn_ = new QWidget(this);
    leadIn_->setFixedWidth(kLeadIn);
    row->addWidget(leadIn_);
    row->addWidget(new GlyphLabel(ui::icons::calendarToday, 20, &C::pastelBlue, this));
    date_ = new QLabel(this);
    ui::setTextRole(date_, ui::TextRole::LabelStrong);
    date_->setMinimumWidth(40);
    row->addWidget(date_, 0);
    school_ = new DashboardBadge(ui::icons::school, this);
    row->addWidget(school_, 0);
    classBadge_ = new DashboardBadge(ui::icons::group, this);
    modeBadge_ = new DashboardBadge(ui::icons::school, this);
    classCount_ = new DashboardBadge(ui::icons::group, this);
    subjectCount_ = new DashboardBadge(ui::icons::bookmark, this);
    // The badges are added once, in this order. modeBadges and refresh walk the same order, so the
    // list order matches the order on screen.
    for (DashboardBadge* badge : {classBadge_, modeBadge_, classCount_, subjectCount_})
        row->addWidget(badge, 0);
    row->addStretch(1);

    // The window manager is read once from the root container, here at construction.
    new WindowDrag(this, state::ProviderScope::container().read(windowManagerProvider));
    // consumer_ must be set before the first refresh, because refresh watches through it. That
    // first call records which providers to follow; any later change to one of them calls refresh
    // again.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

// Uses isHidden rather than isVisible, so the result reflects refresh's own choices even while the
// bar or an ancestor is not shown.
QList<DashboardBadge*> DashboardTopBar::modeBadges() const {
    QList<DashboardBadge*> shown;
    for (DashboardBadge* badge : {classBadge_, modeBadge_, classCount_, subjectCount_}) {
        if (!badge->isHidden())
            shown.append(badge);
    }
    return shown;
}

// Refreshes only when the wide/narrow mode flips. Widening an already wide bar by any amount
// leaves the badges as they are.
void DashboardTopBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (narrow_ != !WidthSwitchedPage::isWideWidth(width()))
        refresh();
}

void DashboardTopBar::refresh() {
    // narrow_ decides three things below: whether the lead-in shows, which date pattern is used,
    // and whether any mode badge may appear.
    narrow_ = !WidthSwitchedPage::isWideWidth(width());
    leadIn_->setVisible(narrow_);
    // The Korean locale makes "ddd" produce the Korean weekday abbreviation in both date patterns.
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    date_->setText(korean.toString(Clock::current().today(), narrow_
                                                                 ? QStringLiteral("M/d (ddd)")
                                                                 : QStringLiteral("yyyy년 M월 d일 (ddd)")));

    // The last value received counts for the school, also while reloading or after a failure.
    const auto settings = consumer_->watch(schoolSettingsProvider);
    const std::optional<NeisSchool> school = settings.hasValue() ? settings.value()->school : std::nullopt;
    // A school that is set but has an empty name still gets lavender; it only falls back to the
    // unset caption. Peach is used only when there is no school at all.
    const bool named = school && !school->schoolName.isEmpty();
    school_->setContent(named ? school->schoolName : QStringLiteral("학교 미설정"),
                        school ? &C::pastelLavender : &C::pastelPeach, goTo(consumer_, page_paths::settings));

    // Stricter than the school badge: the mode badges need settings in the data state itself.
    // While settings reload or after a failure, an older value is not enough, and the badges hide.
    const bool loaded = settings.kind() == state::AsyncValue<SchoolSettings>::Kind::data;
    const bool badges = !narrow_ && loaded;
    // settings.value() is read only when badges is true, and badges requires loaded, so a value is
    // present here.
    const bool specialist = badges && settings.value()->teacherMode == TeacherMode::specialist;
    // When wide and loaded, either the class badge or the three specialist badges show, never
    // both. When narrow or not loaded, all four hide.
    classBadge_->setVisible(badges && !specialist);
    for (DashboardBadge* badge : {modeBadge_, classCount_, subjectCount_})
        badge->setVisible(specialist);
    if (badges && !specialist) {
        // Class info is watched only on the homeroom path, so its changes trigger refresh only
        // while that path is taken. A loading or failed value counts as no class.
        const std::optional<ClassInfo> info = consumer_->watch(classInfoProvider).valueOr(std::nullopt);
        classBadge_->setContent(info ? info->label() : QStringLiteral("학급 미설정"),
                                info ? &C::pastelMint : &C::pastelPeach,
                                goTo(consumer_, page_paths::classManagement));
    }
    if (specialist) {
        // While a list has no value, it counts as empty, so the badge shows 0.
        const int classes = static_cast<int>(consumer_->watch(specialistClassesProvider).valueOr({}).size());
        const int subjects =
            static_cast<int>(consumer_->watch(specialistSubjectsProvider).valueOr({}).size());
        // The mode badge gets no tap handler, unlike the two count badges.
        modeBadge_->setContent(QStringLiteral("전담모드"), &C::pastelLavender);
        classCount_->setContent(countLabel(QStringLiteral("담당 학급"), classes), &C::pastelMint,
                                goTo(consumer_, page_paths::classManagement));
        subjectCount_->setContent(countLabel(QStringLiteral("담당 과목"), subjects), &C::pastelPeach,
                                  goTo(consumer_, page_paths::classManagement));
    }
}

void DashboardTopBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The fill colour is looked up from this widget's colour context on each paint, so it follows
    // theme changes.
    painter.fillRect(rect(), AppColorsContext::colors(this).background);
}

}  // namespace quillory
