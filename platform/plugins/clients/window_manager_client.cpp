/*
 * Wraps each window-manager channel method as a task that forwards to the messenger and turns the
 * result into bool or QRect, or drops it. readyToShow first asks the screen-information channel
 * which display to centre in, then sends one call. Maximise and un-maximise events come through a
 * subscription on the separate events channel and are mapped to WindowEvent values.
 */
#include "platform/plugins/clients/window_manager_client.h"

#include "platform/plugins/channel_names.h"
#include "platform/plugins/clients/channel_call.h"
#include "platform/plugins/clients/screen_info_client.h"

#include <QStringList>

namespace quillory::plugins {
namespace {

// Prefers the display under the pointer, then the first display marked primary. With neither it
// gives none, and the window then stays where it is. The full list is fetched only when the
// pointer is on no display.
QCoro::Task<std::optional<Display>> targetDisplay(ScreenInfoClient screens) {
    auto underPointer = screens.displayUnderPointer();
    const std::optional<Display> pointed = co_await underPointer;
    if (pointed)
        co_return pointed;
    auto all = screens.displays();
    const QList<Display> displays = co_await all;
    for (const Display& display : displays) {
        if (display.primary)
            co_return display;
    }
    co_return std::nullopt;
}

// The options are taken by value, so they live in the coroutine frame across both awaits. The
// messenger is held by reference and must outlive the task.
QCoro::Task<> applyReadyToShow(engine::Messenger& messenger, ReadyToShowOptions options) {
    auto findDisplay = targetDisplay(ScreenInfoClient(messenger));
    const std::optional<Display> display = co_await findDisplay;
    // rgba() gives the colour as one unsigned 32-bit ARGB value, the form the channel takes.
    QVariantMap arguments{{"size", sizeValue(options.size)},
                          {"minimumSize", sizeValue(options.minimumSize)},
                          {"argb", options.background.rgba()},
                          {"title", options.title}};
    // Without a target display the centerIn key is left out, and the plugin then keeps the
    // window's position.
    if (display)
        arguments.insert("centerIn", rectValue(display->visibleArea));
    auto apply = messenger.invoke(channels::windowManager, QStringLiteral("readyToShow"), arguments);
    co_await apply;
}

// Maps each set edge flag to its channel name in a fixed order. For example, Qt::LeftEdge |
// Qt::TopEdge gives ["top", "left"], and no edges give an empty list.
QStringList edgeNames(Qt::Edges edges) {
    QStringList names;
    if (edges & Qt::TopEdge)
        names << QStringLiteral("top");
    if (edges & Qt::BottomEdge)
        names << QStringLiteral("bottom");
    if (edges & Qt::LeftEdge)
        names << QStringLiteral("left");
    if (edges & Qt::RightEdge)
        names << QStringLiteral("right");
    return names;
}

}  // namespace

// The shared path for the methods that send one call on the window-manager channel under their own
// name.
QCoro::Task<QVariant> WindowManagerClient::call(const QString& method, const QVariantMap& arguments) const {
    return messenger_->invoke(channels::windowManager, method, arguments);
}

QCoro::Task<> WindowManagerClient::hideTitleBar() const {
    return discardResult(call("hideTitleBar"));
}
// Results are converted with toBool, so a null answer reads as false.
QCoro::Task<bool> WindowManagerClient::isFullScreen() const {
    return boolResult(call("isFullScreen"));
}
QCoro::Task<> WindowManagerClient::setFullScreen(bool fullScreen) const {
    return discardResult(call("setFullScreen", {{"value", fullScreen}}));
}
QCoro::Task<bool> WindowManagerClient::isMaximized() const {
    return boolResult(call("isMaximized"));
}
QCoro::Task<bool> WindowManagerClient::isMinimized() const {
    return boolResult(call("isMinimized"));
}
QCoro::Task<> WindowManagerClient::maximize() const {
    return discardResult(call("maximize"));
}
QCoro::Task<> WindowManagerClient::unmaximize() const {
    return discardResult(call("unmaximize"));
}
QCoro::Task<> WindowManagerClient::minimize() const {
    return discardResult(call("minimize"));
}
QCoro::Task<> WindowManagerClient::restore() const {
    return discardResult(call("restore"));
}
QCoro::Task<> WindowManagerClient::show() const {
    return discardResult(call("show"));
}
QCoro::Task<> WindowManagerClient::focus() const {
    return discardResult(call("focus"));
}
QCoro::Task<bool> WindowManagerClient::close() const {
    return boolResult(call("close"));
}

// A malformed rect answer gives an empty QRect instead of an error.
QCoro::Task<QRect> WindowManagerClient::bounds() const {
    return convertResult<QRect>(call("getBounds"),
                                [](const QVariant& rect) { return rectFrom(rect).value_or(QRect()); });
}
QCoro::Task<> WindowManagerClient::setPosition(QPoint position) const {
    // The point's map is the whole argument map, so "x" and "y" are sent at the top level, as the
    // channel expects.
    return discardResult(call("setPosition", pointValue(position)));
}
QCoro::Task<> WindowManagerClient::setSize(QSize size) const {
    return discardResult(call("setSize", sizeValue(size)));
}
QCoro::Task<> WindowManagerClient::setMinimumSize(QSize size) const {
    return discardResult(call("setMinimumSize", sizeValue(size)));
}
// The options are moved into the coroutine so they outlive this call.
QCoro::Task<> WindowManagerClient::readyToShow(ReadyToShowOptions options) const {
    return applyReadyToShow(*messenger_, std::move(options));
}

QCoro::Task<> WindowManagerClient::setBackgroundColor(QColor color) const {
    return discardResult(call("setBackgroundColor", {{"argb", color.rgba()}}));
}
QCoro::Task<> WindowManagerClient::setTitle(const QString& title) const {
    return discardResult(call("setTitle", {{"title", title}}));
}

// Both calls answer false when the system did not take over the drag.
QCoro::Task<bool> WindowManagerClient::startSystemMove() const {
    return boolResult(call("startSystemMove"));
}
QCoro::Task<bool> WindowManagerClient::startSystemResize(Qt::Edges edges) const {
    return boolResult(call("startSystemResize", {{"edges", edgeNames(edges)}}));
}

// The callback is moved into the event handler and runs for each matching event until the returned
// Subscription ends. Event texts must match exactly, and any other text is ignored.
engine::Subscription WindowManagerClient::subscribe(std::function<void(WindowEvent)> onEvent) const {
    return messenger_->subscribe(channels::windowManagerEvents, {},
                                 {.onEvent = [onEvent = std::move(onEvent)](const QVariant& event) {
                                     const QString name = event.toString();
                                     if (name == QLatin1String("maximize"))
                                         onEvent(WindowEvent::Maximize);
                                     if (name == QLatin1String("unmaximize"))
                                         onEvent(WindowEvent::Unmaximize);
                                 }});
}

}  // namespace quillory::plugins
