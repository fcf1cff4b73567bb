/*
 * Holds the fixed colour palette for own schedules and reads stored colour text back into an
 * opaque QColor.
 */
#include "app/features/calendar/utils/event_color_palette.h"

namespace quillory {

namespace {

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

}  // namespace

const QString EventColorPalette::kDefaultHex = QStringLiteral("#D5B5EB");

const QList<EventColorPalette::Entry>& EventColorPalette::entries() {
    // Built once, on the first call, and kept for the rest of the program.
    static const QList<Entry> palette{
        {QStringLiteral("#FFB5C5"), QStringLiteral("핑크")},
        {QStringLiteral("#FFD4B5"), QStringLiteral("피치")},
        {QStringLiteral("#FFEBB5"), QStringLiteral("옐로우")},
        {QStringLiteral("#B5EBCD"), QStringLiteral("민트")},
        {QStringLiteral("#B5D8EB"), QStringLiteral("스카이")},
        {QStringLiteral("#D5B5EB"), QStringLiteral("라벤더")},
        {QStringLiteral("#A4C9F5"), QStringLiteral("블루")},
        {QStringLiteral("#D0D0D0"), QStringLiteral("그레이")},
    };
    return palette;
}

std::optional<QColor> EventColorPalette::parse(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    QString digits = *text;
    if (const qsizetype hash = digits.indexOf(u'#'); hash >= 0)
        digits.remove(hash, 1);
    // Only the first '#' is removed, so a text with a second '#' fails this check.
    if (digits.isEmpty() || !std::all_of(digits.cbegin(), digits.cend(), isHexDigit))
        return std::nullopt;
    // The lowest 24 bits are the last six digits, whatever the length.
    const uint value = digits.right(6).toUInt(nullptr, 16);
    // Example: "#FFB5C5" gives 0xFFB5C5, split into red 255, green 181, blue 197.
    return QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

}  // namespace quillory
