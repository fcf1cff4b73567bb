/*
 * Lays out the page between two sidebars whose widths animate, or on a narrow width the page alone
 * with the menu in a drawer. HomeShell pushes the flags in through the setters. The body never
 * flips its collapsed flags itself: user actions leave as navigateRequested or a toggle signal,
 * and the change takes effect when the setter is called back. resizeEvent recomputes the
 * ShellLayout and snaps both panels. relayout places every child from leftWidth_, rightWidth_ and
 * layout_. An application-wide event filter feeds the body's mouse events to DrawerGesture, whose
 * value drives DrawerOverlay.
 */
#include "app/features/home/widgets/shell_body.h"

#include "app/core/router/page_paths.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/features/home/widgets/drawer_overlay.h"
#include "app/shared/widgets/left_sidebar.h"
#include "platform/ui/icons.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>

namespace quillory {
namespace {

constexpr int kSideAnimationMs = 200;
constexpr int kFloatInset = 8;
constexpr int kNarrowStripHeight = 44;
// A press becomes a drag only after moving more than 4 px sideways, and more sideways than
// vertically.
constexpr double kDragSlop = 4;
// The release speed uses the samples of about the last 100 ms, always keeping at least two.
constexpr qint64 kVelocityWindowMs = 100;

ui::IconButton* raisedButton(char16_t glyph, const QString& tooltip, QWidget* parent) {
    auto* button = new ui::IconButton(glyph, tooltip, parent);
    button->setFixedSize(36, 36);
    button->setProperty("raised", true);
    auto* shadow = new QGraphicsDropShadowEffect(button);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 90));
    button->setGraphicsEffect(shadow);
    return button;
}

}  // namespace

ShellBody::ShellBody(QWidget* parent)
    : QWidget(parent),
      leftClip_(new QWidget(this)),
      sidebar_(new LeftSidebar(false, leftClip_)),
      rightClip_(new QWidget(this)),
      expandRightButton_(
          raisedButton(ui::icons::chevronLeft, QStringLiteral("오른쪽 사이드바 펼치기"), this)),
      menuButton_(raisedButton(ui::icons::menu, QStringLiteral("메뉴 열기"), this)),
      drawer_(new DrawerOverlay(this)) {
    // clock_ stamps the drag samples used for the release speed.
    clock_.start();
    for (QVariantAnimation* animation : {&leftAnimation_, &rightAnimation_}) {
        animation->setDuration(kSideAnimationMs);
        animation->setEasingCurve(QEasingCurve::InOutCubic);
    }
    // Each animation frame stores the panel's width and lays everything out again.
    connect(&leftAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        leftWidth_ = value.toDouble();
        relayout();
    });
    connect(&rightAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        rightWidth_ = value.toDouble();
        relayout();
    });

    connect(sidebar_, &LeftSidebar::navigateRequested, this, &ShellBody::navigateRequested);
    connect(sidebar_, &LeftSidebar::collapseToggleRequested, this, &ShellBody::leftToggleRequested);
    LeftSidebar* drawerMenu = drawer_->sidebar();
    // Choosing an entry in the drawer also asks to collapse while the flag reads open.
    // setLeftCollapsed then closes the drawer.
    connect(drawerMenu, &LeftSidebar::navigateRequested, this, [this](const QString& path) {
        emit navigateRequested(path);
        if (!leftCollapsed_)
            emit leftToggleRequested();  // the drawer closes
    });
    connect(drawerMenu, &LeftSidebar::collapseToggleRequested, this, &ShellBody::leftToggleRequested);
    connect(drawer_, &DrawerOverlay::scrimTapped, this, &ShellBody::closeDrawer);
    connect(expandRightButton_, &QAbstractButton::clicked, this, &ShellBody::rightToggleRequested);
    connect(menuButton_, &QAbstractButton::clicked, this, &ShellBody::openDrawer);

    connect(&gesture_, &DrawerGesture::valueChanged, drawer_, &DrawerOverlay::setValue);
    connect(&gesture_, &DrawerGesture::openRequested, this, &ShellBody::openDrawer);
    connect(&gesture_, &DrawerGesture::closeRequested, this, &ShellBody::closeDrawer);
    // Once the drawer has shut, a flag still reading open is flipped back, so the flag again means
    // "drawer closed".
    connect(&gesture_, &DrawerGesture::closed, this, [this] {
        if (!leftCollapsed_)
            emit leftToggleRequested();
    });

    sidebar_->setCollapsed(leftCollapsed_);
    // The filter is application-wide so that presses on the page's own children reach handleDrag.
    // The destructor removes it.
    qApp->installEventFilter(this);
}

ShellBody::~ShellBody() {
    qApp->removeEventFilter(this);
}

void ShellBody::setPage(QWidget* page) {
    if (page_ == page)
        return;
    // The previous page is deleted, not hidden. Passing the current page again does nothing, and
    // null leaves the page area empty.
    delete page_;
    page_ = page;
    if (page_) {
        page_->setParent(this);
        page_->show();
    }
    relayout();
}

void ShellBody::setRightSidebar(QWidget* sidebar) {
    delete rightSidebar_;
    rightSidebar_ = sidebar;
    if (rightSidebar_) {
        rightSidebar_->setParent(rightClip_);
        rightSidebar_->show();
    }
    relayout();
}

void ShellBody::setLocation(const QString& location) {
    location_ = location;
    sidebar_->setLocation(location);
    drawer_->sidebar()->setLocation(location);
    relayout();
}

void ShellBody::setSpecialist(bool specialist) {
    sidebar_->setSpecialist(specialist);
    drawer_->sidebar()->setSpecialist(specialist);
}

void ShellBody::setLeftCollapsed(bool collapsed) {
    const bool changed = collapsed != leftCollapsed_;
    leftCollapsed_ = collapsed;
    sidebar_->setCollapsed(collapsed);
    if (layout_.narrow) {
        // The stored flag means "drawer closed": choosing an entry or collapsing closes the drawer.
        if (collapsed && gesture_.value() >= 1 && !gesture_.isDragging())
            gesture_.animateTo(0);
    } else if (changed) {
        // On a wide width the panel animates only on a real change of the flag.
        animateSide(leftAnimation_, leftWidth_, leftTargetWidth());
    }
    relayout();
}

void ShellBody::setRightCollapsed(bool collapsed) {
    if (collapsed == rightCollapsed_)
        return;
    rightCollapsed_ = collapsed;
    animateSide(rightAnimation_, rightWidth_, rightTargetWidth());
}

void ShellBody::setRightHidden(bool hidden) {
    if (hidden == rightHidden_)
        return;
    rightHidden_ = hidden;
    animateSide(rightAnimation_, rightWidth_, rightTargetWidth());
}

double ShellBody::leftTargetWidth() const {
    return layout_.narrow ? 0 : layout_.leftWidth(leftCollapsed_);
}

double ShellBody::rightTargetWidth() const {
    // Example: on a wide width with rightHidden_ set, the target is 0 even when the panel is
    // expanded.
    return layout_.narrow || rightCollapsed_ || rightHidden_ ? 0 : layout_.rightWidth;
}

bool ShellBody::isRightExpandButtonShown() const {
    return !layout_.narrow && rightCollapsed_ && !rightHidden_;
}

// While the body is invisible the width jumps straight to the target. Otherwise it animates from
// the current, possibly mid-animation, width, so reversing a toggle does not jump.
void ShellBody::animateSide(QVariantAnimation& animation, double& current, double target) {
    animation.stop();
    if (!isVisible()) {
        current = target;
        relayout();
        return;
    }
    animation.setStartValue(current);
    animation.setEndValue(target);
    animation.start();
}

void ShellBody::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyWidth();
}

void ShellBody::applyWidth() {
    const ShellLayout next = ShellLayout::forWidth(width());
    const bool scaleChanged = next.scale != layout_.scale;
    layout_ = next;
    if (!gesture_.isDragging()) {
        // Widening past the narrow limit shuts an open drawer at once. On a narrow width, a
        // collapsed flag with a fully open drawer animates it shut. Neither happens during a drag.
        if (!layout_.narrow && gesture_.value() > 0)
            gesture_.snapShut();
        if (layout_.narrow && leftCollapsed_ && gesture_.value() >= 1)
            gesture_.animateTo(0);
    }
    // A new width moves the panels at once; only flag changes animate.
    leftAnimation_.stop();
    rightAnimation_.stop();
    leftWidth_ = leftTargetWidth();
    rightWidth_ = rightTargetWidth();
    relayout();
    if (scaleChanged)
        emit this->scaleChanged(layout_.scale);
}

void ShellBody::relayout() {
    const int h = height();
    const bool narrow = layout_.narrow;
    const int left = narrow ? 0 : qRound(leftWidth_);
    const int right = narrow ? 0 : qRound(rightWidth_);
    // A side panel folded to nothing is hidden, not just clipped: its controls take no Tab stops.
    leftClip_->setVisible(left > 0);
    rightClip_->setVisible(right > 0);
    menuButton_->setVisible(narrow);
    expandRightButton_->setVisible(isRightExpandButtonShown());

    QRect pageBox = rect();
    if (narrow) {
        // On a narrow width every page but the dashboard leaves a 44 px strip at the top. On the
        // dashboard the menu button floats 8 px in over the page.
        if (location_ != page_paths::dashboard)
            pageBox.setTop(kNarrowStripHeight);
        // (44 - 36) / 2 = 4 centres the 36 px button vertically in the strip.
        menuButton_->move(
            kFloatInset, pageBox.top() == 0 ? kFloatInset : (kNarrowStripHeight - menuButton_->height()) / 2);
    } else {
        leftClip_->setGeometry(0, 0, left, h);
        // The sidebar keeps its target width inside a clip that animates, so its content is cut
        // off rather than squeezed while it moves.
        sidebar_->setGeometry(0, 0, qRound(leftTargetWidth()), h);
        rightClip_->setGeometry(width() - right, 0, right, h);
        if (rightSidebar_)
            rightSidebar_->setGeometry(0, 0, qRound(layout_.rightWidth), h);
        pageBox = QRect(left, 0, width() - left - right, h);
        // The +1 undoes QRect::right() being left + width - 1. The button's right edge ends 8 px
        // inside the page's right edge.
        expandRightButton_->move(pageBox.right() - kFloatInset - expandRightButton_->width() + 1,
                                 kFloatInset);
    }
    if (page_)
        page_->setGeometry(pageBox);
    // Raising in this order on every layout keeps the buttons above the page and the drawer above
    // both.
    menuButton_->raise();
    expandRightButton_->raise();
    drawer_->setGeometry(rect());
    drawer_->raise();
}

void ShellBody::openDrawer() {
    // The flag is set to open before the drawer shows, so a later collapse request closes it.
    if (leftCollapsed_)
        emit leftToggleRequested();
    gesture_.animateTo(1);
}

void ShellBody::closeDrawer() {
    gesture_.animateTo(0);
}

bool ShellBody::eventFilter(QObject* watched, QEvent* event) {
    // Events are handled only on a narrow width and only for this widget or its descendants.
    if (!layout_.narrow || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != this && !isAncestorOf(widget))
        return false;
    return handleDrag(event);
}

bool ShellBody::handleDrag(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF at = mapFromGlobal(mouse->globalPosition());
            pressAt_.reset();
            // Only a left press at the edge, or one made while the drawer shows, is remembered.
            // The press is never consumed, so its widget still gets it.
            if (mouse->button() == Qt::LeftButton &&
                (at.x() <= DrawerGesture::kEdgeWidth || gesture_.value() > 0)) {
                pressAt_ = at;
                lastX_ = at.x();
                samples_ = {{clock_.elapsed(), at.x()}};
            }
            return false;
        }
        case QEvent::MouseMove: {
            if (!pressAt_)
                return false;
            const QPointF at = mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition());
            if (!gesture_.isDragging()) {
                const QPointF moved = at - *pressAt_;
                // Small or mostly vertical moves go on to the widgets, so they can still scroll or
                // select.
                if (std::abs(moved.x()) <= kDragSlop || std::abs(moved.x()) < std::abs(moved.y()))
                    return false;
                // If dragStart refuses, pressAt_ is cleared so the rest of this press passes
                // through untouched.
                if (!gesture_.dragStart(pressAt_->x())) {
                    pressAt_.reset();
                    return false;
                }
            }
            gesture_.dragUpdate(at.x() - lastX_);
            lastX_ = at.x();
            samples_.append({clock_.elapsed(), at.x()});
            while (samples_.size() > 2 && samples_.first().first < clock_.elapsed() - kVelocityWindowMs) {
                samples_.removeFirst();
            }
            // While dragging, moves are consumed so the widgets beneath do not act on them.
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (!pressAt_)
                return false;
            pressAt_.reset();
            // A press that never became a drag lets its release through as an ordinary click.
            if (!gesture_.isDragging())
                return false;
            const auto& first = samples_.first();
            const auto& last = samples_.last();
            const qint64 elapsed = last.first - first.first;
            // Example: first sample at 1000 ms, x = 10, last at 1080 ms, x = 50, gives 40 * 1000 /
            // 80 = 500 px/s. That is over 300, so the drawer opens. Equal times give 0.
            gesture_.dragEnd(elapsed > 0 ? (last.second - first.second) * 1000.0 / elapsed : 0);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace quillory
