/*
 * Maps a path to a title and a screen with fixed checks rather than the page table. Five paths get
 * their own screens, and any other path gets a PreparingPage titled from the fixed names or the
 * left sidebar's items. Every widget here is made without a parent.
 */
#include "app/core/router/app_screens.h"

#include "app/core/router/app_routes.h"
#include "app/features/auth/view/login_screen.h"
#include "app/features/auth/view/signup_screen.h"
#include "app/features/class_management/view/class_management_screen.h"
#include "app/features/ime_test/view/ime_test_screen.h"
#include "app/features/settings/view/settings_screen.h"
#include "app/shared/widgets/custom_title_bar.h"
#include "app/shared/widgets/left_sidebar.h"
#include "app/shared/widgets/preparing_page.h"

#include <QVBoxLayout>

namespace quillory {

QString pageTitle(const QString& path) {
    if (path == QLatin1String("/login"))
        return QStringLiteral("로그인");
    if (path == QLatin1String("/signup"))
        return QStringLiteral("회원가입");
    if (path == QLatin1String("/ime-test"))
        return QStringLiteral("입력기 테스트");
    // A path that no sidebar item matches is used as its own title.
    for (const SidebarItem& item : LeftSidebar::items()) {
        if (item.path == path)
            return item.label;
    }
    return path;
}

QWidget* createScreen(const QString& path) {
    if (path == QLatin1String("/login"))
        return new LoginScreen;
    if (path == QLatin1String("/signup"))
        return new SignupScreen;
    if (path == QLatin1String("/ime-test"))
        return new ImeTestScreen;
    if (path == QLatin1String("/settings"))
        return new SettingsScreen;
    if (path == QLatin1String("/class-management"))
        return new ClassManagementScreen;
    auto* page = new PreparingPage(pageTitle(path));
    // Paths missing from kPagesOpenWithoutSignIn get the bare placeholder, and listed paths get it
    // wrapped below a title bar.
    if (!kPagesOpenWithoutSignIn.contains(path))
        return page;
    // Pages outside the shell carry the window's title bar themselves.
    auto* framed = new QWidget;
    auto* column = new QVBoxLayout(framed);
    // Zero margins and spacing let the title bar and the page meet the edges with no gap.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new CustomTitleBar(framed));
    // Stretch factor 1 gives the page all the height the title bar leaves.
    column->addWidget(page, 1);
    return framed;
}

}  // namespace quillory
