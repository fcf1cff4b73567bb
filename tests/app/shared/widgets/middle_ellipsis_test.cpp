#include "app/shared/widgets/middle_ellipsis.h"
#include "app/shared/widgets/middle_ellipsis_text.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace quillory {
namespace {

// Fits when the text has at most `limit` code units (the ellipsis is one), so a cut inside a
// character would show as a candidate that fits where a whole character does not.
std::function<bool(const QString&)> atMost(int limit) {
    return [limit](const QString& text) { return text.size() <= limit; };
}

TEST(MiddleEllipsisTest, KeepsTheStartAndTheEnd) {
    const QString letters = QStringLiteral("ABCDEFGHIJ");
    struct Case {
        int limit;
        QString expected;
    };
    const Case cases[] = {
        {10, letters},
        {7, QStringLiteral("ABC…HIJ")},
        {6, QStringLiteral("ABC…IJ")},
        {2, QStringLiteral("A…")},
        {1, QStringLiteral("A")},  // only the bare ellipsis would fit
        {0, QStringLiteral("A")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(middleEllipsize(letters, atMost(c.limit)), c.expected);
    }
    EXPECT_EQ(middleEllipsize(QString(), atMost(0)), QString());
}

TEST(MiddleEllipsisTest, NeverCutsInsideAUserPerceivedCharacter) {
    // Family emoji (joined by zero-width joiners), a flag, e + combining acute, Hangul jamo sequence.
    const QString family = QStringLiteral("👨‍👩‍👧");
    const QString flag = QStringLiteral("🇰🇷");
    const QString accented = QStringLiteral("e\u0301");
    const QString jamo = QStringLiteral("\u1100\u1161\u11A8");
    const QString text = family + flag + accented + jamo + family + flag + accented;
    const QString ellipsis = QStringLiteral("…");
    auto widthOf = [](std::initializer_list<QString> parts) {
        int size = 0;
        for (const QString& part : parts)
            size += part.size();
        return size;
    };

    // Four characters kept: the first two and the last two, whole.
    EXPECT_EQ(middleEllipsize(text, atMost(widthOf({family, flag, ellipsis, flag, accented}))),
              family + flag + ellipsis + flag + accented);
    // One code unit short of that: three characters, never half a flag.
    EXPECT_EQ(middleEllipsize(text, atMost(widthOf({family, flag, ellipsis, flag, accented}) - 1)),
              family + flag + ellipsis + accented);
    EXPECT_EQ(middleEllipsize(text, atMost(1)), family);
}

TEST(MiddleEllipsisTest, TheViewShowsWhatFitsItsWidthAndNamesTheFullText) {
    MiddleEllipsisText view(QStringLiteral("창의적 체험활동 동아리"));
    EXPECT_EQ(view.accessibleName(), QStringLiteral("창의적 체험활동 동아리"));
    view.resize(view.sizeHint());
    EXPECT_EQ(view.shownText(), view.text());

    view.resize(view.sizeHint().width() / 2, view.sizeHint().height());
    const QString shown = view.shownText();
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("창")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("리")));
    EXPECT_LE(QFontMetricsF(ui::themeOf(&view).font(ui::TextRole::Body)).horizontalAdvance(shown),
              view.width());
}

}  // namespace
}  // namespace quillory
