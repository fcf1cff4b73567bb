/*
 * Drives the drawer's position from 0 to 1 through setValue, which emits valueChanged only when
 * the value really changes. A drag moves the position by its distance over the drawer width. A
 * release turns speed and position into an open or close request. animateTo eases the position to
 * a target. closed fires when an animation ends at 0, or when animateTo(0) is asked for at 0.
 */
#include "app/features/home/widgets/drawer_gesture.h"

#include "app/features/home/widgets/shell_layout.h"

#include <algorithm>

namespace quillory {

DrawerGesture::DrawerGesture(QObject* parent) : QObject(parent) {
    animation_.setDuration(kDurationMs);
    animation_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setValue(value.toDouble()); });
    connect(&animation_, &QVariantAnimation::finished, this, [this] {
        if (value_ == 0)
            emit closed();
    });
}

void DrawerGesture::setValue(double value) {
    if (value == value_)
        return;
    value_ = value;
    emit valueChanged(value_);
}

void DrawerGesture::animateTo(double target) {
    animation_.stop();
    if (value_ == target) {
        if (target == 0)
            emit closed();
        return;
    }
    // The animation covers the remaining distance at the full-length pace.
    animation_.setDuration(qMax(1, qRound(kDurationMs * std::abs(target - value_))));
    animation_.setStartValue(value_);
    animation_.setEndValue(target);
    animation_.start();
}

void DrawerGesture::snapShut() {
    animation_.stop();
    setValue(0);
}

bool DrawerGesture::dragStart(double x) {
    // A press past the 24 px edge starts a drag only if the drawer already shows, so a shut drawer
    // opens only from the edge.
    if (x > kEdgeWidth && value_ <= 0)
        return false;
    animation_.stop();
    dragging_ = true;
    return true;
}

void DrawerGesture::dragUpdate(double dx) {
    if (!dragging_)
        return;
    // Example: a 28 px move on a shut drawer gives 28 / 280 = 0.1.
    setValue(std::clamp(value_ + dx / ShellLayout::kDrawerWidth, 0.0, 1.0));
}

void DrawerGesture::dragEnd(double velocity) {
    if (!dragging_)
        return;
    dragging_ = false;
    // A rightward fling over 300 px/s opens the drawer from any position. A slower release opens
    // it only past halfway and not moving left.
    if (velocity > kFlingSpeed || (value_ > 0.5 && velocity >= 0)) {
        emit openRequested();
    } else {
        emit closeRequested();
    }
}

}  // namespace quillory
