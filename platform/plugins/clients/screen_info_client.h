#pragma once

#include <QCoroTask>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace quillory::engine {
class Messenger;
}

namespace quillory::plugins {

// One display, in logical pixels.
struct Display {
    QString id;
    QRect geometry;
    QRect visibleArea;  // without task bars and docks
    double scaleFactor = 1.0;
    bool primary = false;
};

// The displays, through the screen-information plug-in.
//
// Channel "quillory/screen_info":
//   "getDisplays" -> [display, ...]
//   "getDisplayUnderPointer" -> display, or null when the pointer is on none
// where a display is {"id": text, "geometry": rect, "visibleArea": rect, "scaleFactor": double,
// "primary": bool} and a rect is {"x", "y", "width", "height"} in integers.
class ScreenInfoClient {
public:
    explicit ScreenInfoClient(engine::Messenger& messenger) : messenger_(&messenger) {}

    QCoro::Task<QList<Display>> displays() const;
    QCoro::Task<std::optional<Display>> displayUnderPointer() const;

private:
    engine::Messenger* messenger_;
};

}  // namespace quillory::plugins
