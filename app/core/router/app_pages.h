#pragma once

#include "app/core/theme/app_colors_extension.h"
#include "platform/router/route.h"

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace quillory {

struct AppPage;

// Makes a page's screen anew each time the page opens, inside the widget that shows it.
using ScreenFactory = QWidget* (*)(const AppPage& page, QWidget* parent);

// What a page shows in the right sidebar, by teacher mode.
enum class RightSidebarKind {
    shellOwn,             // a homeroom teacher: the shell's own panel; a specialist: none (hidden)
    classLog,             // the class log's own panel, for either teacher
    specialistDashboard,  // a specialist: the specialist dashboard's panel; a homeroom teacher: the shell's
                          // own
};

// A page's title and icon as one teacher sees them.
struct PageLabel {
    QString title;
    char16_t icon = 0;
};

// A page's entry in the left sidebar; the entries follow the order of the table.
struct LeftSidebarPlace {
    char16_t icon = 0;
    QColor AppColorsExtension::*accent = nullptr;  // colours the selection dot
    // What a specialist teacher sees instead, when it differs.
    std::optional<PageLabel> specialist;
};

// One page of the application: everything the router, the redirect, both sidebars and the page titles
// know about it. Adding a page is one row of `appPages()` and its screen factory.
struct AppPage {
    QString path;  // also the route's name without the leading "/"
    // Pages outside the shell are exactly the pages open without sign-in.
    router::RoutePlace place = router::RoutePlace::Shell;
    QString title;  // the name the page goes by
    // None: the page has no left-sidebar entry.
    std::optional<LeftSidebarPlace> leftSidebar;
    // A specialist teacher has no such page: the redirect sends them to the class log and the menu leaves it
    // out.
    bool homeroomOnly = false;
    RightSidebarKind rightSidebar = RightSidebarKind::shellOwn;
    bool quickAddRow = false;  // the right sidebar starts with the row that adds school events and holidays
    ScreenFactory createScreen = nullptr;

    bool isOpenWithoutSignIn() const { return place == router::RoutePlace::Outside; }
    // The left-sidebar entry's title and icon for a teacher; none when the page has no entry for them.
    std::optional<PageLabel> sidebarLabel(bool specialist) const;
};

// Every page: those outside the shell first, then the shell's pages in left-sidebar order.
const QList<AppPage>& appPages();

// The page at exactly this path; none for an address of no page.
const AppPage* findAppPage(const QString& path);

// The screen of the page at this path, made anew inside `parent`: a screen made elsewhere and moved in would
// have every widget restyled for its new place.
QWidget* createScreen(const QString& path, QWidget* parent);

}  // namespace quillory
