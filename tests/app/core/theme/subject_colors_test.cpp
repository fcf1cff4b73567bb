/*
 * Pins how SubjectColors turns a theme and a subject name into background, foreground and accent
 * colours, and the hash that picks a palette entry. Known names come from a table or an alias,
 * blank and catch-all names fall back to a grey set for each theme, and any other name gets a
 * palette colour indexed by the hash of its trimmed text.
 */
#include "app/core/theme/subject_colors.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Fields go in the order background, foreground, accent, and fromRgba keeps alpha, so the rgba()
// comparisons below check it too.
SubjectColorSet rgb(QRgb background, QRgb foreground, QRgb accent) {
    return {QColor::fromRgba(background), QColor::fromRgba(foreground), QColor::fromRgba(accent)};
}

TEST(SubjectColorsTest, NamesMapToTableAliasPaletteOrGrey) {
    const SubjectColorSet lightGrey = rgb(0xFF94A3B8, 0xFF1E293B, 0xFF475569);
    const SubjectColorSet darkGrey = rgb(0xFF5C6677, 0xFFBFC8D2, 0xFF6F7B8A);
    struct Case {
        bool dark;
        QString name;
        SubjectColorSet expected;
    };
    // The empty string, blanks only, "기타" and "창체" (even when padded with blanks) all give the
    // theme's grey set.
    const Case cases[] = {
        {false, QStringLiteral("국어"), rgb(0xFFFF8FAB, 0xFF9F1239, 0xFFE11D48)},
        {true, QStringLiteral("국어"), rgb(0xFF9C5468, 0xFFFFB1C4, 0xFFF2547B)},
        {false, QStringLiteral("바른생활"), rgb(0xFFF9A8D4, 0xFF831843, 0xFFDB2777)},
        {true, QStringLiteral("바른생활"), rgb(0xFF9A6585, 0xFFFFC0DC, 0xFFE075A4)},
        {true, QStringLiteral("창의적 체험활동"), darkGrey},
        // A leading blank misses both tables and takes the palette entry of the trimmed name.
        {true, QStringLiteral(" 국어"), rgb(0xFF5A7133, 0xFFEBF8BF, 0xFFBBD65C)},
        {false, QStringLiteral("abc"), rgb(0xFFEF6F6F, 0xFF340909, 0xFFB31919)},
        {true, QStringLiteral("abc"), rgb(0xFF722226, 0xFFF8BFBF, 0xFFD65C5C)},
        {false, QString(), lightGrey},
        {false, QStringLiteral("   "), lightGrey},
        {false, QStringLiteral("기타"), lightGrey},
        {false, QStringLiteral(" 창체 "), lightGrey},
        {false, QStringLiteral("창체"), lightGrey},
        {true, QStringLiteral("창체"), darkGrey},
    };
    // The three colours are compared one at a time, so a failure names the channel that differs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + (c.dark ? " dark" : " light"));
        const SubjectColorSet got = SubjectColors::of(c.dark, c.name);
        EXPECT_EQ(got.background.rgba(), c.expected.background.rgba());
        EXPECT_EQ(got.foreground.rgba(), c.expected.foreground.rgba());
        EXPECT_EQ(got.accent.rgba(), c.expected.accent.rgba());
    }
}

TEST(SubjectColorsTest, StableHashCountsUtf16CodeUnits) {
    EXPECT_EQ(SubjectColors::stableHash(QStringLiteral("abc")), 96354);
    EXPECT_EQ(SubjectColors::customPaletteIndex(QStringLiteral("abc")), 2);
    // Surrounding blanks do not change the index, so the name is trimmed before hashing.
    EXPECT_EQ(SubjectColors::customPaletteIndex(QStringLiteral("  abc ")), 2);
    EXPECT_EQ(SubjectColors::stableHash(QStringLiteral("국")), 0xAD6D);
    EXPECT_EQ(SubjectColors::customPaletteIndex(QStringLiteral("국어")), 4);
    // Long names wrap around the modulus and stay non-negative.
    EXPECT_GE(SubjectColors::stableHash(QString(200, QChar(0xD7A3))), 0);
    EXPECT_LT(SubjectColors::stableHash(QString(200, QChar(0xD7A3))), 1000003);
}

}  // namespace
}  // namespace quillory
