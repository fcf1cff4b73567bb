#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVariantMap>

#include <optional>

// Geometry as channel values: {"x", "y"}, {"width", "height"} and both for a rectangle, in integers.
namespace quillory::plugins {

inline QVariantMap pointValue(QPoint point) {
    return {{"x", point.x()}, {"y", point.y()}};
}
inline QVariantMap sizeValue(QSize size) {
    return {{"width", size.width()}, {"height", size.height()}};
}

inline QVariantMap rectValue(const QRect& rect) {
    QVariantMap value = pointValue(rect.topLeft());
    value.insert(sizeValue(rect.size()));
    return value;
}

namespace detail {
inline std::optional<int> intField(const QVariantMap& value, const QString& key) {
    bool ok = false;
    const int number = value.value(key).toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}
}  // namespace detail

// None when a field is missing or not a number.
inline std::optional<QPoint> pointFrom(const QVariant& value) {
    const QVariantMap map = value.toMap();
    const auto x = detail::intField(map, "x");
    const auto y = detail::intField(map, "y");
    if (!x || !y)
        return std::nullopt;
    return QPoint(*x, *y);
}

inline std::optional<QSize> sizeFrom(const QVariant& value) {
    const QVariantMap map = value.toMap();
    const auto width = detail::intField(map, "width");
    const auto height = detail::intField(map, "height");
    if (!width || !height)
        return std::nullopt;
    return QSize(*width, *height);
}

inline std::optional<QRect> rectFrom(const QVariant& value) {
    const auto origin = pointFrom(value);
    const auto size = sizeFrom(value);
    if (!origin || !size)
        return std::nullopt;
    return QRect(*origin, *size);
}

// Where a window of `size` goes to sit in the middle of `area`.
inline QPoint centeredIn(const QRect& area, QSize size) {
    return {area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2};
}

}  // namespace quillory::plugins
