#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// The colours an own schedule can take, and how its stored colour text is read.
class EventColorPalette {
public:
    struct Entry {
        QString hex;    // "#RRGGBB", upper case
        QString label;  // its Korean name, the swatch's tooltip
    };

    static const QList<Entry>& entries();
    // Lavender, the colour of a schedule that has none.
    static const QString kDefaultHex;

    // The colour of a colour text, always opaque: the first "#" (wherever it stands) is dropped and the
    // rest read as hexadecimal digits only (no sign, no spaces); of a longer number only the lowest six
    // digits count, so an alpha byte in front is lost. None for none or for any other text.
    static std::optional<QColor> parse(const std::optional<QString>& text);
};

}  // namespace quillory
