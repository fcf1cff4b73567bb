/*
 * Builds the left navigation column: a collapse button at the top, a scrolling list of entries
 * taken from the app's page table, and a version footer. The shell drives it through setLocation,
 * setCollapsed and setSpecialist. A click on an entry only emits navigateRequested, and a click on
 * the button only emits collapseToggleRequested, so the sidebar never changes its own state from a
 * click. A specialist change rebuilds the entry widgets, while location and collapse changes
 * update the existing ones in place. rebuildEntries reapplies the stored location and collapsed
 * flag to fresh entries, so the setters may come in any order.
 */
#include "app/shared/widgets/left_sidebar.h"

#include "app/core/router/app_pages.h"
#include "app/shared/widgets/sidebar_entry.h"
#include "platform/ui/icons.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"
#include "quillory_version.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quillory {
namespace {

namespace icons = ui::icons;

const QString kVersionText = QStringLiteral("v" QUILLORY_VERSION);

}  // namespace

// Pages whose sidebarLabel yields nothing for the given mode are left out, so the result keeps the
// page table's order with those pages missing.
QList<SidebarItem> LeftSidebar::itemsFor(bool specialist) {
    QList<SidebarItem> shown;
    for (const AppPage& page : appPages()) {
        if (const std::optional<PageLabel> label = page.sidebarLabel(specialist))
            shown.append({page.path, label->icon, label->title, page.leftSidebar->accent});
    }
    return shown;
}

LeftSidebar::LeftSidebar(bool inDrawer, QWidget* parent) : QWidget(parent), inDrawer_(inDrawer) {
    setAccessibleName(QStringLiteral("메뉴"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);

    // Starts with the expanded glyph; updateHeaderAndFooter sets the glyph, tooltip and alignment
    // to match collapsed_ at the end of construction.
    collapseButton_ = new ui::IconButton(icons::menu, QString(), this);
    collapseButton_->setFixedSize(40, 40);
    connect(collapseButton_, &QAbstractButton::clicked, this, &LeftSidebar::collapseToggleRequested);
    headerRow_ = new QVBoxLayout;
    headerRow_->addWidget(collapseButton_, 0, Qt::AlignRight);
    column->addLayout(headerRow_);

    // The sidebar paints its own surface behind the list.
    auto* list = new QWidget;
    entries_ = new QVBoxLayout(list);
    entries_->setContentsMargins(0, 0, 0, 0);
    entries_->setSpacing(8);
    // Stretch factor 1 gives the scrolling list all spare height, which keeps the footer pinned to
    // the bottom.
    column->addWidget(ui::scrollPage(list, this), 1);

    footer_ = new QLabel(kVersionText, this);
    footer_->setAlignment(Qt::AlignCenter);
    ui::setTextRole(footer_, ui::TextRole::BodySmall);
    ui::setTextColor(footer_, ui::TextColor::Secondary);
    column->addWidget(footer_);

    // Both calls run after every member pointer has been assigned: rebuildEntries needs entries_,
    // and updateHeaderAndFooter needs collapseButton_, headerRow_ and footer_.
    rebuildEntries();
    updateHeaderAndFooter();
}

void LeftSidebar::setLocation(const QString& location) {
    location_ = location;
    // Selection is exact string equality, so at most the entries whose path equals the location
    // are selected; an unknown location selects none.
    for (SidebarEntry* entry : entryWidgets_)
        entry->setSelected(entry->path() == location_);
}

void LeftSidebar::setCollapsed(bool collapsed) {
    // A repeated value returns early, so no entries or header are touched.
    if (collapsed == collapsed_)
        return;
    collapsed_ = collapsed;
    for (SidebarEntry* entry : entryWidgets_)
        entry->setCollapsed(collapsed);
    updateHeaderAndFooter();
}

void LeftSidebar::setSpecialist(bool specialist) {
    if (specialist == specialist_)
        return;
    specialist_ = specialist;
    rebuildEntries();
}

void LeftSidebar::rebuildEntries() {
    // The entry widgets are deleted first, then the loop empties the layout of whatever items
    // remain, including the stretch added at the end of the previous build.
    qDeleteAll(entryWidgets_);
    entryWidgets_.clear();
    while (QLayoutItem* item = entries_->takeAt(0))
        delete item;
    for (const SidebarItem& item : itemsFor(specialist_)) {
        auto* entry =
            new SidebarEntry(item.path, item.icon, item.label, item.accent, entries_->parentWidget());
        entry->setCollapsed(collapsed_);
        entry->setSelected(item.path == location_);
        // The path is copied so that the lambda keeps its own value after the temporary list
        // returned by itemsFor is gone.
        const QString path = item.path;
        connect(entry, &QAbstractButton::clicked, this, [this, path] { emit navigateRequested(path); });
        entries_->addWidget(entry);
        entryWidgets_ << entry;
    }
    // The trailing stretch keeps the entries packed at the top when the list is shorter than the
    // scroll area.
    entries_->addStretch(1);
}

void LeftSidebar::updateHeaderAndFooter() {
    collapseButton_->setGlyph(collapsed_ ? icons::menuOpen : icons::menu);
    const QString tip = collapsed_ ? QStringLiteral("메뉴 펼치기") : QStringLiteral("메뉴 접기");
    collapseButton_->setToolTip(tip);
    collapseButton_->setAccessibleName(tip);
    // Collapsed, the button is centred in the narrow column; expanded, it sits at the right edge.
    headerRow_->setAlignment(collapseButton_, collapsed_ ? Qt::AlignHCenter : Qt::AlignRight);
    // Collapsed: a 12 px gap instead of the version.
    footer_->setText(collapsed_ ? QString() : kVersionText);
    // Min and max set together pin the empty footer to exactly 12 px when collapsed; expanded, the
    // maximum is lifted again so the version text gets its natural height.
    footer_->setMinimumHeight(collapsed_ ? 12 : 0);
    footer_->setMaximumHeight(collapsed_ ? 12 : QWIDGETSIZE_MAX);
}

void LeftSidebar::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.fillRect(rect(), colors.surface);
    // Only a sidebar outside the drawer gets a 1 px border line on its right edge, at x = width()
    // - 1.
    if (!inDrawer_)
        painter.fillRect(QRect(width() - 1, 0, 1, height()), colors.border);
}

}  // namespace quillory
