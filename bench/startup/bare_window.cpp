// The yardstick for the program's start: a bare Qt Widgets window with one label, started the same way,
// that prints "bare-window: shown" once its first paint is done, then "bare-window: peak memory <KiB>",
// and ends.
#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <sys/resource.h>

#include <cstdio>

namespace {

class ShownReporter final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        // Posted: runs once the paint has finished, first of what was queued meanwhile, as the program's
        // markers do.
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        return false;
    }

    void customEvent(QEvent* event) override {
        if (event->type() != QEvent::User)
            return;
        std::fputs("bare-window: shown\n", stdout);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("bare-window: peak memory %ld\n", usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::quit();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Quillory"));
    window.resize(1280, 720);
    ShownReporter reporter;
    window.installEventFilter(&reporter);
    window.show();
    return QApplication::exec();
}
