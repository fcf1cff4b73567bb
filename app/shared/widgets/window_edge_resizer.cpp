/*
 * Makes the edges of a frameless window resizable. The constructor subscribes to the window
 * manager's events to track whether the window is maximised. It also installs a filter on the
 * whole application, so presses and moves on any child widget of the root's window are seen. Each
 * such event's global position is mapped into root coordinates and tested against the kGrip band.
 * Hovering with no button held keeps one override cursor that shows the edge direction. A left
 * press inside the band starts a system resize and is consumed. While the window is maximised,
 * every event passes through untouched.
 */
#include "app/shared/widgets/window_edge_resizer.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QWidget>

namespace quillory {
namespace {

// Two edges make a corner. Top-left and bottom-right use the falling diagonal cursor, and the
// other two corners use the rising one. One edge gives the horizontal cursor if it is left or
// right, and the vertical cursor otherwise.
Qt::CursorShape cursorFor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool falling = (edges & Qt::LeftEdge && edges & Qt::TopEdge) ||
                             (edges & Qt::RightEdge && edges & Qt::BottomEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

QCoro::Task<> startResize(plugins::WindowManagerClient windowManager, Qt::Edges edges) {
    try {
        auto resizing = windowManager.startSystemResize(edges);
        co_await resizing;
    } catch (const std::exception& error) {
        qDebug() << "[WindowEdgeResizer] resize failed:" << error.what();
    }
}

}  // namespace

WindowEdgeResizer::WindowEdgeResizer(QWidget* root, plugins::WindowManagerClient windowManager)
    : QObject(root), root_(root), windowManager_(windowManager) {
    // Only the Maximize event sets the flag. Any other window event clears it.
    events_ = windowManager_.subscribe(
        [this](plugins::WindowEvent event) { maximized_ = event == plugins::WindowEvent::Maximize; });
    // A filter on the application sees events sent to every widget, including children that cover
    // the root's edges. A filter on the root alone would only see the root's own events.
    qApp->installEventFilter(this);
}

// Example with a size of 800 × 600: the point (3, 597) has x < 6 and y ≥ 594, so it gives
// Left|Bottom. The point (6, 300) gives no edges.
Qt::Edges WindowEdgeResizer::edgesAt(const QPoint& point, const QSize& size) {
    Qt::Edges edges;
    if (point.x() < kGrip)
        edges |= Qt::LeftEdge;
    if (point.x() >= size.width() - kGrip)
        edges |= Qt::RightEdge;
    if (point.y() < kGrip)
        edges |= Qt::TopEdge;
    if (point.y() >= size.height() - kGrip)
        edges |= Qt::BottomEdge;
    return edges;
}

bool WindowEdgeResizer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (maximized_ || (type != QEvent::MouseMove && type != QEvent::MouseButtonPress) ||
        !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // Events of widgets in other top-level windows are ignored.
    if (widget->window() != root_->window())
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The watched widget may be a child with its own origin, so the global position is mapped into
    // the root's coordinates before the edges are tested.
    const Qt::Edges edges = edgesAt(root_->mapFromGlobal(mouse->globalPosition()).toPoint(), root_->size());
    if (type == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) {
        if (edges) {
            // After the first set, the cursor is changed in place instead of pushed again. This
            // keeps a single entry on Qt's override stack, so one restore removes it.
            if (cursorSet_)
                QApplication::changeOverrideCursor(cursorFor(edges));
            else
                QApplication::setOverrideCursor(cursorFor(edges));
            cursorSet_ = true;
        } else if (cursorSet_) {
            QApplication::restoreOverrideCursor();
            cursorSet_ = false;
        }
        return false;
    }
    // Returning true swallows the press, so the widget under the grip does not also react to it.
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && edges) {
        startResize(windowManager_, edges);
        return true;
    }
    return false;
}

}  // namespace quillory
