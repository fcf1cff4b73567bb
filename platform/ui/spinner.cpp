/*
 * Draws a 270-degree arc that turns while the widget is shown. A timer that runs only between show
 * and hide advances the angle on each frame and asks for a repaint. Each paint then draws the arc
 * from that angle in the colour arcColor() returns.
 */
#include "platform/ui/spinner.h"

#include "platform/ui/theme.h"

#include <QPainter>

namespace quillory::ui {

namespace {

constexpr int kFrameMs = 16;
// At 6 degrees every 16 ms, a full turn takes 60 frames, about 0.96 s.
constexpr int kDegreesPerFrame = 6;
constexpr int kArcDegrees = 270;

}  // namespace

Spinner::Spinner(int diameter, QWidget* parent) : QWidget(parent), diameter_(diameter) {
    setFixedSize(diameter, diameter);
    setAccessibleName(QStringLiteral("불러오는 중"));
    timer_.setInterval(kFrameMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + kDegreesPerFrame) % 360;
        update();
    });
}

void Spinner::setColor(std::optional<QColor> color) {
    color_ = color;
    update();
}

QSize Spinner::sizeHint() const {
    return {diameter_, diameter_};
}

QColor Spinner::arcColor() const {
    return color_.value_or(themeOf(this).colors.primary);
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is a ninth of the diameter but at least 2 px, so it is about 2.2 px at the default
    // 20.
    const qreal stroke = qMax(2.0, diameter_ / 9.0);
    QPen pen(arcColor(), stroke);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const QRectF circle = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    // QPainter counts arcs in sixteenths of a degree, counter-clockwise.
    painter.drawArc(circle, -angle_ * 16, kArcDegrees * 16);
}

void Spinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    timer_.start();
}

void Spinner::hideEvent(QHideEvent* event) {
    timer_.stop();
    QWidget::hideEvent(event);
}

}  // namespace quillory::ui
