#include "host/engine_window.h"

#include "host/plugin_registration.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>

namespace quillory::host {

EngineWindow::EngineWindow(engine::EngineProject project) : project_(std::move(project)) {}

EngineWindow::~EngineWindow() {
    controller_.reset();
}

bool EngineWindow::handleCreated() {
    if (!WindowBase::handleCreated())
        return false;
    const QRect area = clientArea();
    QString error;
    auto engine = engine::Engine::create(project_, &error);
    if (!engine)
        std::fprintf(stderr, "%s\n", qPrintable(error));
    controller_ = engine::ViewController::create(area.width(), area.height(), std::move(engine));
    if (!controller_ || !controller_->engine() || !controller_->view())
        return false;

    registerPlugins(*controller_->engine());
    attachContent(controller_->view());
    controller_->engine()->setNextFrameCallback([this] { showNormal(); });
    controller_->forceRedraw();
    return true;
}

bool EngineWindow::handleEvent(QEvent* event) {
    if (controller_ && controller_->engine()->handleTopLevelWindowEvent(event))
        return true;
    if (event->type() == QEvent::ApplicationFontChange && controller_) {
        controller_->engine()->reloadSystemFonts();
    }
    return WindowBase::handleEvent(event);
}

void EngineWindow::handleDestroying() {
    // Replies already on their way are delivered first: a caller awaiting one (the close that ends the
    // program, say) finishes instead of staying suspended for good once the engine is gone.
    if (controller_ && controller_->engine())
        QCoreApplication::sendPostedEvents(&controller_->engine()->messenger(), QEvent::MetaCall);
    // Clear the field first so nothing reaches a half-destroyed engine.
    auto controller = std::move(controller_);
    controller.reset();
}

}  // namespace quillory::host
