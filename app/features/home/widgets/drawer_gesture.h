#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QVariantAnimation>

namespace quillory {

// The narrow layout's menu drawer: its position from 0 (closed) to 1 (open), the 260 ms animation and
// the horizontal drag that pulls it open from the left edge or pushes it shut.
class DrawerGesture : public QObject {
    Q_OBJECT
public:
    static constexpr double kEdgeWidth = 24;
    static constexpr double kFlingSpeed = 300;  // logical pixels per second
    static constexpr int kDurationMs = 260;

    explicit DrawerGesture(QObject* parent = nullptr);

    double value() const { return value_; }
    bool isDragging() const { return dragging_; }

    void animateTo(double target);
    void snapShut();

    // A press at `x` from the body's left edge; true when it starts a drag.
    bool dragStart(double x);
    void dragUpdate(double dx);
    // Ends a drag with the horizontal speed (rightward positive); asks to open or close.
    void dragEnd(double velocity);

signals:
    void valueChanged(double value);
    void openRequested();
    void closeRequested();
    // The closing animation reached 0.
    void closed();

private:
    void setValue(double value);

    double value_ = 0;
    bool dragging_ = false;
    QVariantAnimation animation_;
};

}  // namespace quillory
