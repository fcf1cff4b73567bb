#pragma once

#include "app/core/theme/app_colors_extension.h"

#include <QList>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace quillory {

namespace ui {
class IconButton;
}
class SidebarEntry;

// One menu entry as a teacher sees it.
struct SidebarItem {
    QString path;
    char16_t icon;
    QString label;
    QColor AppColorsExtension::*accent;  // colours the selection dot
};

// The menu of the shell's pages. It shows the location and reports what the user asks for; the shell
// decides (navigation, the collapsed flag).
class LeftSidebar : public QWidget {
    Q_OBJECT
public:
    // The entries a teacher sees, in the page table's order, relabelled for a specialist teacher.
    static QList<SidebarItem> itemsFor(bool specialist);

    explicit LeftSidebar(bool inDrawer, QWidget* parent = nullptr);

    void setLocation(const QString& location);
    void setCollapsed(bool collapsed);
    void setSpecialist(bool specialist);
    bool isCollapsed() const { return collapsed_; }
    bool isInDrawer() const { return inDrawer_; }

signals:
    void navigateRequested(const QString& path);
    void collapseToggleRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildEntries();
    void updateHeaderAndFooter();

    bool inDrawer_;
    bool collapsed_ = false;
    bool specialist_ = false;
    QString location_;
    ui::IconButton* collapseButton_;
    QVBoxLayout* headerRow_;
    QVBoxLayout* entries_;
    QLabel* footer_;
    QList<SidebarEntry*> entryWidgets_;
};

}  // namespace quillory
