/*
 * Asks the screen-information channel for its displays and builds a Display from each answered
 * map. The list call gives every display, and the single call gives the display under the pointer
 * or none.
 */
#include "platform/plugins/clients/screen_info_client.h"

#include "platform/engine/messenger.h"
#include "platform/plugins/channel_names.h"
#include "platform/plugins/clients/channel_call.h"
#include "platform/plugins/geometry_values.h"

namespace quillory::plugins {
namespace {

Display displayFrom(const QVariant& value) {
    const QVariantMap map = value.toMap();
    return {map.value("id").toString(), rectFrom(map.value("geometry")).value_or(QRect()),
            rectFrom(map.value("visibleArea")).value_or(QRect()), map.value("scaleFactor").toDouble(),
            map.value("primary").toBool()};
}

}  // namespace

QCoro::Task<QList<Display>> ScreenInfoClient::displays() const {
    return convertResult<QList<Display>>(messenger_->invoke(channels::screenInfo, "getDisplays"),
                                         [](const QVariant& list) {
                                             QList<Display> displays;
                                             // An answer that is not a list gives an empty list,
                                             // because toList returns one.
                                             for (const QVariant& entry : list.toList())
                                                 displays << displayFrom(entry);
                                             return displays;
                                         });
}

QCoro::Task<std::optional<Display>> ScreenInfoClient::displayUnderPointer() const {
    return convertResult<std::optional<Display>>(
        messenger_->invoke(channels::screenInfo, "getDisplayUnderPointer"), [](const QVariant& display) {
            // Null means the pointer is on no display.
            return display.isNull() ? std::nullopt : std::optional<Display>(displayFrom(display));
        });
}

}  // namespace quillory::plugins
