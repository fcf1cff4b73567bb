#pragma once

#include "app/features/home/widgets/drawer_gesture.h"
#include "app/features/home/widgets/shell_layout.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

namespace quillory {

namespace ui {
class IconButton;
}
class DrawerOverlay;
class LeftSidebar;

// The part of the shell below its banners: the page between the left and the right sidebar on a wide
// window; on a narrow one the page alone, with the menu in a drawer that a button or a drag from the
// left edge opens. It shows what it is told and reports what the user asks for.
class ShellBody : public QWidget {
    Q_OBJECT
public:
    explicit ShellBody(QWidget* parent = nullptr);
    ~ShellBody() override;

    // Takes the page; the previous one goes.
    void setPage(QWidget* page);
    QWidget* page() const { return page_; }
    void setRightSidebar(QWidget* sidebar);
    // Where the right sidebar is made, so that it is styled in place rather than again when moved in.
    QWidget* rightSidebarHost() const { return rightClip_; }

    void setLocation(const QString& location);
    void setSpecialist(bool specialist);
    void setLeftCollapsed(bool collapsed);
    void setRightCollapsed(bool collapsed);
    void setRightHidden(bool hidden);

    const ShellLayout& shellLayout() const { return layout_; }
    LeftSidebar* sidebar() const { return sidebar_; }
    DrawerOverlay* drawer() const { return drawer_; }
    DrawerGesture& drawerGesture() { return gesture_; }
    // The widths the side panels are animating towards (0 when not shown).
    double leftTargetWidth() const;
    double rightTargetWidth() const;
    bool isRightExpandButtonShown() const;

signals:
    void navigateRequested(const QString& path);
    void leftToggleRequested();
    void rightToggleRequested();
    // The shell's text scale changed with the width.
    void scaleChanged(double scale);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyWidth();
    void relayout();
    void animateSide(QVariantAnimation& animation, double& current, double target);
    void openDrawer();
    void closeDrawer();
    bool handleDrag(QEvent* event);

    ShellLayout layout_;
    QString location_;
    bool leftCollapsed_ = true;
    bool rightCollapsed_ = false;
    bool rightHidden_ = false;

    QWidget* leftClip_;
    LeftSidebar* sidebar_;
    QWidget* page_ = nullptr;
    QWidget* rightClip_;
    QWidget* rightSidebar_ = nullptr;
    ui::IconButton* expandRightButton_;
    ui::IconButton* menuButton_;
    DrawerOverlay* drawer_;
    DrawerGesture gesture_;

    double leftWidth_ = 0;
    double rightWidth_ = 0;
    QVariantAnimation leftAnimation_;
    QVariantAnimation rightAnimation_;

    // A press that may become a drag of the drawer.
    std::optional<QPointF> pressAt_;
    double lastX_ = 0;
    QList<std::pair<qint64, double>> samples_;
    QElapsedTimer clock_;
};

}  // namespace quillory
