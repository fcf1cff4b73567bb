/*
 * Root widget that keeps the application's theme in step with the theme-mode provider and shows
 * whatever page the router points at. A state consumer reruns refresh on each watched change, and
 * refresh passes a theme on only when the mode differs. The router's stateChanged drives
 * showRoute, which swaps in a standalone page through replaceCurrent or builds the HomeShell once
 * and then swaps only its inner page. current_ owns the top-level page and is kept at the root's
 * size.
 */
#include "app/app.h"

#include "app/core/router/app_pages.h"
#include "app/core/router/router_provider.h"
#include "app/core/services/platform_clients.h"
#include "app/core/theme/theme_transition.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/home/providers/shell_state_providers.h"
#include "app/features/home/view/home_shell.h"
#include "app/shared/widgets/unreadable_records_notice.h"
#include "app/shared/widgets/window_edge_resizer.h"
#include "platform/router/router_error_page.h"
#include "platform/state/consumer.h"

#include <QEvent>

namespace quillory {

QuilloryApp::QuilloryApp(QWidget* parent) : QWidget(parent) {
    // It fills its parent: starting at that size, its first page is not built for another one.
    if (parent)
        setGeometry(parent->rect());
    setAutoFillBackground(true);
    // The consumer must exist before refresh, which reads the theme mode through it; its callback
    // reruns refresh on each change.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    // Called by hand so that mode_ and theme_ are set before the shell or any page is built with
    // theme_.
    refresh();
    new WindowEdgeResizer(this, consumer_->read(windowManagerProvider));
    announceUnreadableRecords(this, consumer_->read(firestoreProvider)->unreadableDocuments());
    router_ = consumer_->watch(routerProvider);
    connect(router_.get(), &router::Router::stateChanged, this, &QuilloryApp::showRoute);
    // Called directly as well, so the starting route is shown without waiting for a state change.
    showRoute(router_->state());
}

QuilloryApp::~QuilloryApp() {
    // The pages go while the router they navigate with is still here.
    delete current_;
}

void QuilloryApp::refresh() {
    const AppThemeMode mode = consumer_->watch(themeModeProvider);
    // mode_ starts empty, so the first call always applies a theme.
    if (mode == mode_)
        return;
    mode_ = mode;
    applyTheme(themeForMode(mode));
}

bool QuilloryApp::event(QEvent* event) {
    // "System" follows the desktop when it switches between light and dark.
    if (event->type() == QEvent::ApplicationPaletteChange && mode_ == AppThemeMode::system) {
        applyTheme(themeForMode(AppThemeMode::system));
    }
    return QWidget::event(event);
}

void QuilloryApp::applyTheme(ui::ThemePtr theme) {
    // Only a change of darkness counts: a new theme object with the same dark flag is ignored, so
    // a palette change that keeps system mode light does nothing.
    if (theme_ && theme_->dark == theme->dark)
        return;
    theme_ = theme;
    ui::setDefaultTheme(theme);
    applyThemeWithTransition(this, theme);
    if (shell_)
        shell_->setBaseTheme(theme);
}

void QuilloryApp::showRoute(const router::RouterState& state) {
    if (state.isError()) {
        replaceCurrent(new router::RouterErrorPage(state));
        return;
    }
    const router::Route& route = *state.route;
    if (route.place == router::RoutePlace::Outside) {
        replaceCurrent(createScreen(route.path, this));
        return;
    }
    // The shell is built once and reused; shell_ is a QPointer, so when replaceCurrent deletes the
    // shell for an outside page, shell_ turns null and the next shell route builds a new one.
    if (!shell_) {
        auto* shell = new HomeShell(theme_, this);
        replaceCurrent(shell);
        shell_ = shell;
    }
    // Pages inside the shell switch without a transition; the shell and its sidebars stay.
    if (shell_->page() && shell_->location() == route.path)
        return;
    shell_->setLocation(route.path);
    shell_->setPage(createScreen(route.path, shell_->pageHost()));
}

void QuilloryApp::replaceCurrent(QWidget* page) {
    // The old page goes first; if it was the shell, shell_ clears itself.
    delete current_;
    current_ = page;
    page->setParent(this);
    page->setGeometry(rect());
    page->show();
}

void QuilloryApp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (current_)
        current_->setGeometry(rect());
}

}  // namespace quillory
