#include "host/window_base.h"

#include "host/window_placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace quillory::host {

WindowBase::WindowBase() { ++activeWindows; }

WindowBase::~WindowBase() {
    --activeWindows;
    teardown();
}

bool WindowBase::openWindow(const QString& title, QPoint origin, QSize size) {
    teardown();
    QScreen* screen = QGuiApplication::screenAt(origin);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return false;

    // Qt places windows in device-independent units; the physical size follows the monitor's DPI.
    const double ratio = screen->devicePixelRatio();
    const double dpi = screen->logicalDotsPerInch() * ratio;
    const WindowPlacement physical = scaledPlacement(origin, size, dpi);

    window_ = std::make_unique<QWidget>();
    window_->setWindowTitle(title);
    window_->setAttribute(Qt::WA_DontShowOnScreen, false);
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    window_->setGeometry(QRect(physical.origin / ratio, physical.size / ratio));
    window_->installEventFilter(this);
    return handleCreated();
}

bool WindowBase::showNormal() {
    if (!window_) return false;
    window_->showNormal();
    return true;
}

void WindowBase::teardown() {
    handleDestroying();
    if (window_) {
        window_->removeEventFilter(this);
        window_.reset();
    }
}

void WindowBase::attachContent(QWidget* content) {
    content_ = content;
    if (!window_ || !content) return;
    window_->layout()->addWidget(content);
    content->setFocus();
}

QRect WindowBase::clientArea() const { return window_ ? window_->contentsRect() : QRect(); }

bool WindowBase::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_.get()) return false;
    return handleEvent(event);
}

bool WindowBase::handleEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
            if (content_) content_->setFocus();
            return false;
        case QEvent::Close:
            // Destroy the window after Qt has finished closing it.
            QMetaObject::invokeMethod(this, [this] { windowClosed(); }, Qt::QueuedConnection);
            return false;
        default:
            return false;
    }
}

void WindowBase::windowClosed() {
    teardown();
    if (quitWhenClosed_) QCoreApplication::exit(0);
}

}  // namespace quillory::host
