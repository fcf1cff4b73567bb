/*
 * Runs deferred work after a widget's first paint. A FirstPaintWatcher, a child of the widget,
 * filters the widget's events. On the first Paint it removes itself as a filter and queues the
 * work, then deletes itself. Being a child, it dies with a widget that is destroyed before
 * painting, so the work never runs.
 */
#include "platform/ui/after_first_paint.h"

#include <QEvent>

namespace quillory::ui {
namespace {

class FirstPaintWatcher final : public QObject {
public:
    FirstPaintWatcher(QWidget* widget, std::function<void()> work) : QObject(widget), work_(std::move(work)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        // Queued: the frame is finished before the work starts.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const auto work = std::move(work_);
                deleteLater();
                work();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void afterFirstPaint(QWidget* widget, std::function<void()> work) {
    new FirstPaintWatcher(widget, std::move(work));
}

}  // namespace quillory::ui
