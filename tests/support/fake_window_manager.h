/*
 * Stands in for the window-manager plug-in by registering handlers for its method channel, its
 * event channel and the screen-info channel on a messenger, and clearing all three on destruction.
 * Each method call is formatted into one line of `calls` before it is answered, so a test can
 * check both the order of calls and their arguments. The public flags are both inputs and state: a
 * test may preset them to shape query answers, and calls such as maximize or readyToShow change
 * them. Subscribers to the event channel are kept in sinks_, and maximize, unmaximize and a
 * readyToShow over a maximised window push events to every current subscriber.
 */
#pragma once

#include "platform/engine/messenger.h"
#include "platform/plugins/channel_names.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <utility>
#include <vector>

namespace quillory::test {

// The window-manager plug-in's channels on a messenger, answered by a window that only remembers its
// state: every call is written to `calls` ("maximize", "setSize 1280x800", "readyToShow 1280x800 1024x700
// ff202124 Quillory in 0,0 1920x1040", ...), and maximise and un-maximise send their events the way the real
// window does.
class FakeWindowManager {
public:
    explicit FakeWindowManager(engine::Messenger& messenger) : messenger_(messenger) {
        messenger.setMethodHandler(
            plugins::channels::windowManager,
            [this](const QString& method, const QVariant& arguments, const engine::MethodReply& reply) {
                answer(method, arguments, reply);
            });
        messenger.setStreamHandler(plugins::channels::windowManagerEvents,
                                   [this](const QVariant&, const engine::EventSink& sink) {
                                       // The sink is held through a shared_ptr so the returned
                                       // cancel function can find and erase this exact entry by
                                       // pointer.
                                       auto held = std::make_shared<engine::EventSink>(sink);
                                       sinks_.push_back(held);
                                       return [this, held] { std::erase(sinks_, held); };
                                   });
        // One 1920 x 1080 display under the pointer, for centring.
        messenger.setMethodHandler(plugins::channels::screenInfo, [](const QString&, const QVariant&,
                                                                     const engine::MethodReply& reply) {
            // The geometry and the visible area are the same map.
            const QVariantMap area{{"x", 0}, {"y", 0}, {"width", 1920}, {"height", 1040}};
            const QVariantMap display{{"id", "1"},
                                      {"geometry", area},
                                      {"visibleArea", area},
                                      {"scaleFactor", 1.0},
                                      {"primary", true}};
            reply.success(display);
        });
    }
    // The registered lambdas capture this, so the handlers are emptied before the object goes.
    ~FakeWindowManager() {
        messenger_.setMethodHandler(plugins::channels::windowManager, {});
        messenger_.setStreamHandler(plugins::channels::windowManagerEvents, {});
        messenger_.setMethodHandler(plugins::channels::screenInfo, {});
    }

    QStringList calls;
    bool maximized = false;
    bool fullScreen = false;
    bool minimized = false;
    // Compared with the method name exactly; empty by default.
    QString failing;  // a method that answers with an error

private:
    void answer(const QString& method, const QVariant& arguments, const engine::MethodReply& reply) {
        const QVariantMap args = arguments.toMap();
        QString call = method;
        // Only the methods below add arguments to the recorded line; any other method is recorded
        // by name alone.
        if (method == QLatin1String("setSize") || method == QLatin1String("setMinimumSize")) {
            call +=
                QStringLiteral(" %1x%2").arg(args.value("width").toInt()).arg(args.value("height").toInt());
        } else if (method == QLatin1String("setBackgroundColor")) {
            // The colour is written as eight zero-padded lowercase hex digits, e.g. 0xff202124
            // becomes "ff202124".
            call += QStringLiteral(" %1").arg(args.value("argb").toUInt(), 8, 16, QLatin1Char('0'));
        } else if (method == QLatin1String("setTitle")) {
            call += QLatin1Char(' ') + args.value("title").toString();
        } else if (method == QLatin1String("setPosition")) {
            call += QStringLiteral(" %1,%2").arg(args.value("x").toInt()).arg(args.value("y").toInt());
        } else if (method == QLatin1String("setFullScreen")) {
            // The flag changes here, before the failure check, so a failing setFullScreen still
            // changes it.
            fullScreen = args.value("value").toBool();
        } else if (method == QLatin1String("readyToShow")) {
            // arg always fills the lowest remaining placeholders: the two-string call fills %1 and
            // %2, the number fills %3, and the last call fills %4 and %5, giving e.g. "readyToShow
            // 1280x800 1024x700 ff202124 Quillory in 0,0 1920x1040".
            call += QStringLiteral(" %1 %2 %3 %4 in %5")
                        .arg(sizeText(args.value("size")), sizeText(args.value("minimumSize")))
                        .arg(args.value("argb").toUInt(), 8, 16, QLatin1Char('0'))
                        .arg(args.value("title").toString(), rectText(args.value("centerIn")));
        }
        // Recorded before the failure check, so a failed call still appears in `calls`.
        calls << call;
        // Returns before the state changes below, so a failing maximize leaves `maximized` as it
        // was and sends no event.
        if (method == failing)
            return reply.error("no-window", "failed on purpose");
        if (method == QLatin1String("isMaximized"))
            return reply.success(maximized);
        if (method == QLatin1String("isFullScreen"))
            return reply.success(fullScreen);
        if (method == QLatin1String("isMinimized"))
            return reply.success(minimized);
        // Fixed bounds; setSize does not change them.
        if (method == QLatin1String("getBounds")) {
            return reply.success(QVariantMap{{"x", 0}, {"y", 0}, {"width", 1280}, {"height", 800}});
        }
        // The event is sent after the flag is updated, and it is sent even when the state does not
        // change.
        if (method == QLatin1String("maximize") || method == QLatin1String("unmaximize")) {
            maximized = method == QLatin1String("maximize");
            for (const auto& sink : sinks_)
                sink->success(method);
        }
        if (method == QLatin1String("restore"))
            minimized = false;
        // readyToShow resets the window to a normal state; std::exchange clears `maximized` and
        // returns its old value, so the unmaximize event is sent only if the window was maximised.
        if (method == QLatin1String("readyToShow")) {
            fullScreen = minimized = false;
            if (std::exchange(maximized, false)) {
                for (const auto& sink : sinks_)
                    sink->success(QStringLiteral("unmaximize"));
            }
        }
        // close and every method starting with startSystem answer true; all others fall through to
        // an empty success.
        if (method == QLatin1String("close") || method.startsWith(QLatin1String("startSystem"))) {
            return reply.success(true);
        }
        reply.success();
    }

    static QString sizeText(const QVariant& value) {
        const QVariantMap size = value.toMap();
        return QStringLiteral("%1x%2").arg(size.value("width").toInt()).arg(size.value("height").toInt());
    }
    // Formats a map that holds x, y, width and height, e.g. "0,0 1920x1040".
    static QString rectText(const QVariant& value) {
        const QVariantMap rect = value.toMap();
        return QStringLiteral("%1,%2 ").arg(rect.value("x").toInt()).arg(rect.value("y").toInt()) +
               sizeText(value);
    }

    engine::Messenger& messenger_;
    // Shared pointers, so std::erase compares identity and removes exactly the cancelled
    // subscriber.
    std::vector<std::shared_ptr<engine::EventSink>> sinks_;
};

}  // namespace quillory::test
