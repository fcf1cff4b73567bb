/*
 * Maps each of the sixteen attendance marks to a fixed symbol, label and colour through one table
 * indexed by the mark's value. It also splits that value into a group and a kind. The word helpers
 * build the dialog chips and the legend text, and the font helpers draw the symbols.
 */
#include "app/features/attendance/utils/attendance_mark_style.h"

#include "app/core/theme/app_typography.h"
#include "platform/ui/contrast.h"

#include <array>

namespace quillory {

namespace {

// One table row: the symbol as a single UTF-16 unit, the UTF-8 label and an ARGB colour.
struct MarkLook {
    char16_t symbol;
    const char* label;
    QRgb color;
};

// In the marks' order.
constexpr std::array<MarkLook, AttendanceMark::count> kLooks{{
    {u'\u2661', "질병결석", 0xFFFF8FAB},
    {u'\u2665', "미인정결석", 0xFFE53935},
    {u'\u25B2', "기타결석", 0xFFAB47BC},
    {u'\u25B3', "출석인정결석", 0xFF42A5F5},
    {u'\uFF03', "질병지각", 0xFFFFA726},
    {u'X', "미인정지각", 0xFFE65100},
    {u'\u2260', "기타지각", 0xFFCE93D8},
    {u'\u25C1', "출석인정지각", 0xFF81D4FA},
    {u'@', "질병조퇴", 0xFFFFEE58},
    {u'\u25CE', "미인정조퇴", 0xFFF9A825},
    {u'\u2194', "기타조퇴", 0xFFB39DDB},
    {u'\u25B7', "출석인정조퇴", 0xFF80CBC4},
    {u'\u2606', "결석결과", 0xFF9E9E9E},
    {u'\u25C7', "미인정결과", 0xFF616161},
    {u'\u3013', "기타결과", 0xFF8D6E63},
    {u'\u25BD', "출석인정결과", 0xFF78909C},
}};

// Marks are laid out as group index times four plus kind index.
constexpr int kKindsPerGroup = 4;

const MarkLook& lookOf(AttendanceMark mark) {
    // This is valid only while the table's rows follow AttendanceMark's value order.
    return kLooks[static_cast<std::size_t>(mark.value())];
}

// The group word cut off a label to give the legend's kind word.
QString labelGroupSuffix(MarkGroup group) {
    // Result labels end with "결과", while markGroupWord gives "기타" for that group.
    return group == MarkGroup::result ? QStringLiteral("결과") : markGroupWord(group);
}

}  // namespace

MarkKind markKind(AttendanceMark mark) {
    // Example: value 5 gives 5 % 4 = 1, the unauthorized kind.
    return static_cast<MarkKind>(static_cast<int>(mark.value()) % kKindsPerGroup);
}

AttendanceMark markOf(MarkGroup group, MarkKind kind) {
    // The inverse of markKind: group index 2 and kind index 3 give value 11.
    return AttendanceMark(static_cast<AttendanceMark::Value>(static_cast<int>(group) * kKindsPerGroup +
                                                             static_cast<int>(kind)));
}

QList<AttendanceMark> marksOf(MarkGroup group) {
    return {markOf(group, MarkKind::sick), markOf(group, MarkKind::unauthorized),
            markOf(group, MarkKind::other), markOf(group, MarkKind::acknowledged)};
}

QString markSymbol(AttendanceMark mark) {
    return QString(QChar(lookOf(mark).symbol));
}

QString markLabel(AttendanceMark mark) {
    return QString::fromUtf8(lookOf(mark).label);
}

QColor markColor(AttendanceMark mark) {
    return QColor::fromRgba(lookOf(mark).color);
}

QColor markInk(AttendanceMark mark, const QColor& backdrop) {
    // Contrast is held to the large-text level.
    return ui::readableOn(markColor(mark), backdrop, ui::kLargeTextContrast);
}

QString markKindWord(AttendanceMark mark) {
    switch (markKind(mark)) {
        case MarkKind::sick:
            return QStringLiteral("질병");
        case MarkKind::unauthorized:
            return QStringLiteral("미인정");
        case MarkKind::other:
            return QStringLiteral("기타");
        case MarkKind::acknowledged:
            return QStringLiteral("출석인정");
    }
    // Reached only for a value outside the enum, in which case the empty string is returned.
    return {};
}

QString markGroupWord(MarkGroup group) {
    switch (group) {
        case MarkGroup::absent:
            return QStringLiteral("결석");
        case MarkGroup::late:
            return QStringLiteral("지각");
        case MarkGroup::earlyLeave:
            return QStringLiteral("조퇴");
        case MarkGroup::result:
            return QStringLiteral("기타");
    }
    return {};
}

QString legendGroupHeading(MarkGroup group) {
    return group == MarkGroup::result ? QStringLiteral("기타(결과)") : markGroupWord(group);
}

QString legendKindWord(AttendanceMark mark) {
    const QString label = markLabel(mark);
    const QString suffix = labelGroupSuffix(mark.group());
    // The length check keeps a label that equals its suffix whole, so it never comes back empty.
    // Example: "미인정지각" loses "지각" and gives "미인정".
    if (label.size() > suffix.size() && label.endsWith(suffix))
        return label.chopped(suffix.size());
    return label;
}

QStringList markSymbolFamilies() {
    return QStringList{QStringLiteral("Noto Sans Symbols 2"), QStringLiteral("Segoe UI Symbol")} +
           AppTypography::fallbackFamilies();
}

QFont markSymbolFont(double pixelSize, int weight) {
    QFont font;
    font.setFamilies(markSymbolFamilies());
    // The size is rounded and kept at 1 or more: a pixelSize of 0.4 becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

}  // namespace quillory
