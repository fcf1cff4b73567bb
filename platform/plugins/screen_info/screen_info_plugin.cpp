/*
 * Answers the screen-info channel with descriptions of the displays Qt knows: each display becomes
 * a map of its name, full and available rectangles, pixel ratio and whether it is the primary
 * screen. One stateless handler is installed on the registrar's messenger, so every call reads the
 * screens afresh rather than from a cached list.
 */
#include "platform/plugins/screen_info/screen_info_plugin.h"

#include "platform/engine/engine.h"
#include "platform/plugins/channel_names.h"
#include "platform/plugins/geometry_values.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace quillory::plugins {
namespace {

QVariantMap displayValue(const QScreen& screen) {
    return {
        {"id", screen.name()},
        {"geometry", rectValue(screen.geometry())},
        {"visibleArea", rectValue(screen.availableGeometry())},
        {"scaleFactor", screen.devicePixelRatio()},
        {"primary", &screen == QGuiApplication::primaryScreen()},
    };
}

void handleScreenInfoCall(const QString& method, const QVariant&, const engine::MethodReply& reply) {
    if (method == QLatin1String("getDisplays")) {
        QVariantList displays;
        for (const QScreen* screen : QGuiApplication::screens())
            displays << displayValue(*screen);
        reply.success(displays);
    } else if (method == QLatin1String("getDisplayUnderPointer")) {
        const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        // When no display contains the cursor position, the reply is a successful null value, not
        // an error.
        reply.success(screen ? QVariant(displayValue(*screen)) : QVariant());
    } else {
        // Any method other than the two above gets the messenger's not-implemented reply.
        reply.notImplemented();
    }
}

}  // namespace
}  // namespace quillory::plugins

void ScreenInfoPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    registrar->messenger().setMethodHandler(quillory::plugins::channels::screenInfo,
                                            quillory::plugins::handleScreenInfoCall);
}
