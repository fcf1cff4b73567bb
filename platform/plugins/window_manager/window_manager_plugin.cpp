/*
 * Connects the window-manager channels to the top-level window that holds the engine's view.
 * Method calls go through handle, which finds the window, starts watching it, keeps the background
 * colour itself and passes every other method to the window operations, turning InvalidArguments
 * into an error reply. The event stream keeps a list of sinks; an event filter on the watched
 * window publishes "maximize" and "unmaximize" to them and fills the stored background before the
 * window paints. The destructor clears both handlers so the messenger no longer calls into a
 * destroyed plugin.
 */
#include "platform/plugins/window_manager/window_manager_plugin.h"

#include "platform/engine/engine.h"
#include "platform/plugins/channel_names.h"
#include "platform/plugins/window_manager/window_operations.h"

#include <QEvent>
#include <QPainter>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace quillory::plugins {

WindowManagerPlugin::WindowManagerPlugin(engine::PluginRegistrar& registrar)
    : messenger_(registrar.messenger()), view_(registrar.view()) {
    messenger_.setMethodHandler(
        channels::windowManager,
        [this](const QString& method, const QVariant& arguments, const engine::MethodReply& reply) {
            handle(method, arguments, reply);
        });
    messenger_.setStreamHandler(
        channels::windowManagerEvents,
        [this](const QVariant&, const engine::EventSink& sink) { return listen(sink); });
}

WindowManagerPlugin::~WindowManagerPlugin() {
    messenger_.setMethodHandler(channels::windowManager, nullptr);
    messenger_.setStreamHandler(channels::windowManagerEvents, nullptr);
}

// The program's window is the one the engine's view is embedded in.
QWidget* WindowManagerPlugin::window() const {
    // view_ is a QPointer, so a destroyed view gives null here and calls are answered "no-window".
    return view_ ? view_->window() : nullptr;
}

void WindowManagerPlugin::watch(QWidget& window) {
    // Called on every method call and every listen; the early return keeps a single filter, and
    // when the window has changed the filter moves off the old one.
    if (watched_ == &window)
        return;
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = &window;
    window.installEventFilter(this);
}

void WindowManagerPlugin::handle(const QString& method, const QVariant& arguments,
                                 const engine::MethodReply& reply) {
    QWidget* window = this->window();
    if (!window) {
        reply.error(QStringLiteral("no-window"), QStringLiteral("The program has no window."));
        return;
    }
    watch(*window);
    const QVariantMap map = arguments.toMap();
    if (method == QLatin1String("setBackgroundColor")) {
        // A missing or non-numeric "argb" reads as 0, a fully transparent colour, rather than an
        // error.
        background_ = QColor::fromRgba(map.value("argb").toUInt());
        // Schedules a paint so the event filter fills the new colour.
        window->update();
        reply.success();
        return;
    }
    // Both readyToShow and runWindowOperation may throw InvalidArguments; the catch below turns it
    // into an "invalid-arguments" reply prefixed with the method name.
    try {
        if (method == QLatin1String("readyToShow")) {
            readyToShow(*window, map);
            reply.success();
            return;
        }
        const auto result = runWindowOperation(*window, method, map);
        if (result) {
            reply.success(*result);
        } else {
            // The name is not in the operation table.
            reply.notImplemented();
        }
    } catch (const InvalidArguments& error) {
        reply.error(QStringLiteral("invalid-arguments"),
                    QStringLiteral("%1: %2").arg(method, QString::fromUtf8(error.what())));
    }
}

void WindowManagerPlugin::readyToShow(QWidget& window, const QVariantMap& arguments) {
    const ReadyToShow steps = readyToShowFrom(arguments);
    makeReadyToShow(window, steps);
    // readyToShowFrom throws before makeReadyToShow runs, so bad arguments leave both the window
    // and the stored colour unchanged.
    background_ = steps.background;
    window.update();
}

engine::StreamCancel WindowManagerPlugin::listen(const engine::EventSink& sink) {
    if (QWidget* window = this->window())
        watch(*window);
    // Ids only increase, so each cancel callback removes exactly its own listener even if the same
    // sink is registered twice.
    const int id = nextListenerId_++;
    listeners_.push_back({id, sink});
    // The cancel callback can outlive the plugin; the QPointer makes it do nothing after the
    // plugin is destroyed.
    return [plugin = QPointer<WindowManagerPlugin>(this), id] {
        if (!plugin)
            return;
        std::erase_if(plugin->listeners_, [id](const Listener& listener) { return listener.id == id; });
    };
}

void WindowManagerPlugin::publish(const QString& event) {
    for (const auto& listener : listeners_)
        listener.sink.success(event);
}

bool WindowManagerPlugin::eventFilter(QObject* watched, QEvent* event) {
    if (watched != watched_)
        return false;
    if (event->type() == QEvent::WindowStateChange) {
        // Only the maximised bit is compared, so a state change that leaves that bit as it was
        // publishes nothing.
        const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized;
        const bool is = watched_->windowState() & Qt::WindowMaximized;
        if (!was && is)
            publish(QStringLiteral("maximize"));
        if (was && !is)
            publish(QStringLiteral("unmaximize"));
    } else if (event->type() == QEvent::Paint && background_) {
        // The window's own background, under whatever the application draws.
        QPainter painter(watched_);
        painter.fillRect(watched_->rect(), *background_);
    }
    // Returning false lets every event, the paint included, reach the window, so the application's
    // drawing lands over the fill.
    return false;
}

}  // namespace quillory::plugins

void WindowManagerPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    // The registrar takes ownership of the plugin through the unique_ptr.
    registrar->addPlugin(std::make_unique<quillory::plugins::WindowManagerPlugin>(*registrar));
}
