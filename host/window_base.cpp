#include "host/window_base.h"

#include "host/window_placement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#ifdef Q_OS_WIN
#include "host/win32/system_theme.h"
#include "host/win32/window_messages.h"
#endif

namespace quillory::host {

// Hands every event of the window to its WindowBase before Qt handles it.
class WindowBase::TopLevelWidget final : public QWidget {
public:
    explicit TopLevelWidget(WindowBase& owner) : owner_(owner) {
        static const bool factoryInstalled = (QAccessible::installFactory(&accessibleWindow), true);
        Q_UNUSED(factoryInstalled);
    }

protected:
    bool event(QEvent* event) override { return owner_.handleEvent(event) || QWidget::event(event); }

#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override {
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_FONTCHANGE) {
            QEvent fontChange(QEvent::ApplicationFontChange);
            owner_.handleEvent(&fontChange);
        }
        win32::handleTopLevelMessage(*msg);
        return QWidget::nativeEvent(eventType, message, result);
    }
#endif

private:
    // A plain widget is exposed as a filler: screen readers are told this is the application's window,
    // named by its title.
    static QAccessibleInterface* accessibleWindow(const QString&, QObject* object) {
        if (auto* window = dynamic_cast<TopLevelWidget*>(object))
            return new QAccessibleWidget(window, QAccessible::Window);
        return nullptr;
    }

    WindowBase& owner_;
};

WindowBase::WindowBase() = default;

WindowBase::~WindowBase() {
    teardown();
}

bool WindowBase::openWindow(const QString& title, QPoint origin, QSize size) {
    teardown();
    QScreen* screen = QGuiApplication::screenAt(origin);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;

    // Qt places windows in device-independent units; the physical size follows the monitor's DPI.
    const double ratio = screen->devicePixelRatio();
    const WindowPlacement physical = scaledPlacement(origin, size, screen->logicalDotsPerInch() * ratio);

    window_ = std::make_unique<TopLevelWidget>(*this);
    window_->setWindowTitle(title);
    window_->setGeometry(QRect(physical.origin / ratio, physical.size / ratio));
#ifdef Q_OS_WIN
    win32::applySystemTheme(reinterpret_cast<HWND>(window_->winId()));
#endif
    return handleCreated();
}

bool WindowBase::showNormal() {
    if (!window_)
        return false;
    window_->showNormal();
    return true;
}

void WindowBase::bringToFront() {
    // A window not shown yet shows itself once it has drawn its first frame.
    if (!window_ || !window_->isVisible())
        return;
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->raise();
    window_->activateWindow();
}

void WindowBase::teardown() {
    handleDestroying();
    window_.reset();
}

void WindowBase::attachContent(QWidget* content) {
    content_ = content;
    if (!window_ || !content)
        return;
    content->setParent(window_.get());
    content->setGeometry(clientArea());
    content->show();
    content->setFocus();
}

QRect WindowBase::clientArea() const {
    return window_ ? window_->contentsRect() : QRect();
}

QWidget* WindowBase::window() const {
    return window_.get();
}

bool WindowBase::handleEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
            if (content_)
                content_->setGeometry(clientArea());
            return false;
        case QEvent::WindowActivate:
            if (content_)
                content_->setFocus();
            return false;
        case QEvent::Close:
            // The window goes once Qt has finished closing it, never inside its own event.
            QMetaObject::invokeMethod(
                this, [this, closing = QPointer<QWidget>(window_.get())] { windowClosed(closing); },
                Qt::QueuedConnection);
            return false;
        default:
            return false;
    }
}

void WindowBase::windowClosed(const QPointer<QWidget>& closing) {
    // Only this object's current window counts, and only if the close went through (it is hidden).
    if (!closing || closing != window_.get() || closing->isVisible())
        return;
    teardown();
    if (quitWhenClosed_)
        QCoreApplication::exit(0);
}

}  // namespace quillory::host
