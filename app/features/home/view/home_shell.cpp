#include "app/features/home/view/home_shell.h"

#include "app/core/router/router_provider.h"
#include "app/core/services/migration_providers.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/features/demo/widgets/demo_banner.h"
#include "app/features/home/providers/shell_state_providers.h"
#include "app/features/home/widgets/shell_body.h"
#include "app/features/home/widgets/shell_layout.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/shared/widgets/custom_title_bar.h"
#include "app/shared/widgets/right_sidebar/right_sidebar.h"
#include "app/shared/widgets/update_banner.h"
#include "platform/state/consumer.h"
#include "platform/ui/after_first_paint.h"

#include <QDebug>
#include <QPainter>
#include <QVBoxLayout>

namespace quillory {
namespace {

// A failed preference write keeps the new state for this run; the next run starts from what is stored.
QCoro::Task<> reportingFailure(QCoro::Task<> toggle) {
    try {
        co_await toggle;
    } catch (const std::exception& error) {
        qDebug() << "[HomeShell] could not store the sidebar state:" << error.what();
    }
}

}  // namespace

HomeShell::HomeShell(ui::ThemePtr baseTheme, QWidget* parent) : QWidget(parent) {
    if (parent)
        setGeometry(parent->rect());
    setBaseTheme(std::move(baseTheme));
    titleBar_ = new CustomTitleBar(this);
    demoBanner_ = new DemoBanner(this);
    body_ = new ShellBody(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(titleBar_);
    column->addWidget(demoBanner_);
    column->addWidget(body_, 1);
    rightSidebar_ = new RightSidebar(body_->rightSidebarHost());
    body_->setRightSidebar(rightSidebar_);

    consumer_ = new state::Consumer(this, [this] { refresh(); });
    state::ProviderContainer& container = consumer_->container();
    connect(body_, &ShellBody::navigateRequested, this,
            [&container](const QString& path) { container.read(routerProvider)->go(path); });
    connect(body_, &ShellBody::leftToggleRequested, this, [&container] {
        reportingFailure(container.read(leftSidebarCollapsedProvider.notifier).toggle());
    });
    connect(body_, &ShellBody::rightToggleRequested, this, [&container] {
        reportingFailure(container.read(rightSidebarCollapsedProvider.notifier).toggle());
    });
    connect(body_, &ShellBody::scaleChanged, this, &HomeShell::applyScale);
    refresh();
    ui::afterFirstPaint(this, [this] { startBackgroundWork(); });
}

void HomeShell::startBackgroundWork() {
    // The banner stays hidden until a newer version is found; it goes below the demo banner.
    updateBanner_ = new UpdateBanner(this);
    static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->indexOf(demoBanner_) + 1, updateBanner_);
    backgroundStarted_ = true;
    refresh();
}

void HomeShell::refresh() {
    // Watching the migration runs it for each new sign-in while the shell is up; its value is not shown.
    if (backgroundStarted_)
        consumer_->watch(phase95MigrationProvider);
    const bool leftCollapsed = consumer_->watch(leftSidebarCollapsedProvider);
    const bool rightCollapsed = consumer_->watch(rightSidebarCollapsedProvider);
    const auto settings = consumer_->watch(schoolSettingsProvider);
    const bool specialist = consumer_->watch(teacherModeProvider) == TeacherMode::specialist;
    body_->setSpecialist(specialist);
    body_->setLeftCollapsed(leftCollapsed);
    body_->setRightCollapsed(rightCollapsed);
    body_->setRightHidden(shouldHideRightSidebar(settings, location_));
}

void HomeShell::setLocation(const QString& location) {
    location_ = location;
    body_->setLocation(location);
    rightSidebar_->setLocation(location);
    refresh();
}

void HomeShell::setPage(QWidget* page) {
    body_->setPage(page);
}

QWidget* HomeShell::pageHost() const {
    return body_;
}

QWidget* HomeShell::page() const {
    return body_->page();
}

void HomeShell::setBaseTheme(ui::ThemePtr theme) {
    baseTheme_ = std::move(theme);
    // The scale the body will report for this width (it spans the shell), so that the shell's widgets are
    // styled once rather than again at the body's first layout.
    scale_ = ShellLayout::forWidth(width()).scale;
    ui::applyTheme(this, baseTheme_->withTextScale(scale_));
}

void HomeShell::applyScale(double scale) {
    // Restyling every widget of the shell is dear: only a new scale does it.
    if (scale == scale_)
        return;
    scale_ = scale;
    if (baseTheme_)
        ui::applyTheme(this, baseTheme_->withTextScale(scale_));
}

void HomeShell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), AppColorsContext::colors(this).background);
}

}  // namespace quillory
