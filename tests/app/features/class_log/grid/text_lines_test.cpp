/*
 * Tests layOutTextLines, which splits text into lines that fit a pixel width, keeping at most a
 * given number of lines and either cutting or eliding the overflow. The text is measured with the
 * bundled Pretendard font at 12 px, so every check depends on that font being loaded first.
 */
#include "app/features/class_log/utils/text_lines.h"
#include "platform/ui/fonts.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace quillory {
namespace {

class TextLinesTest : public ::testing::Test {
protected:
    // Runs once before the suite so "Pretendard" resolves to the bundled face; a fallback font
    // would measure different widths.
    static void SetUpTestSuite() { ui::loadFontFolder(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/fonts")); }

    static QFont activityFont() {
        QFont font(QStringLiteral("Pretendard"));
        font.setPixelSize(12);
        return font;
    }
};

// A cell as wide as a week grid's day in a 1280 px window keeps a two-line activity as the teacher wrote it.
TEST_F(TextLinesTest, TheWritersLineBreaksStayWholeLines) {
    // Both line endings give the same two lines in both overflow modes, because at 150 px each
    // written line fits whole. Later, an empty line between paragraphs is kept as an empty string.
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"a line feed", QStringLiteral("문단의 중심 문장 찾기\n모둠별 발표")},
        {"a carriage return and line feed", QStringLiteral("문단의 중심 문장 찾기\r\n모둠별 발표")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const TextOverflow overflow : {TextOverflow::cut, TextOverflow::elide}) {
            EXPECT_EQ(layOutTextLines(c.text, activityFont(), nullptr, 150, 4, overflow),
                      (QStringList{"문단의 중심 문장 찾기", "모둠별 발표"}));
        }
    }
    EXPECT_EQ(layOutTextLines("준비\n\n발표", activityFont(), nullptr, 150, 4, TextOverflow::cut),
              (QStringList{"준비", "", "발표"}));
}

// At 100 px the first paragraph wraps into several lines while the second stays one line. Each
// line is checked against 100.5 px to allow for fractional advances.
TEST_F(TextLinesTest, LongTextWrapsWithinTheWidthAndStopsAtTheLastLine) {
    const QString text =
        QStringLiteral("모둠별로 읽은 시의 감각적 표현을 찾아 공책에 정리하고 발표하기\n다음 차시 예고");
    const QFontMetricsF metrics(activityFont());
    const QStringList all = layOutTextLines(text, activityFont(), nullptr, 100, 10, TextOverflow::cut);
    ASSERT_GT(all.size(), 3);
    for (const QString& line : all)
        EXPECT_LE(metrics.horizontalAdvance(line), 100.5) << line.toStdString();
    EXPECT_EQ(all.last(), "다음 차시 예고");
    // Spaces are removed before comparing because breaking at a space can drop it; apart from
    // that, no text may be lost.
    EXPECT_EQ(all.join(QString()).remove(' '), QString(text).remove(' ').remove('\n'));

    // Limited to two lines, cut mode returns exactly the first two wrapped lines, while elide mode
    // ends the second line with U+2026 and still keeps it within the width.
    EXPECT_EQ(layOutTextLines(text, activityFont(), nullptr, 100, 2, TextOverflow::cut), all.mid(0, 2));
    const QStringList elided = layOutTextLines(text, activityFont(), nullptr, 100, 2, TextOverflow::elide);
    ASSERT_EQ(elided.size(), 2);
    EXPECT_EQ(elided.first(), all.first());
    EXPECT_TRUE(elided.last().endsWith(QChar(0x2026))) << elided.last().toStdString();
    EXPECT_LE(metrics.horizontalAdvance(elided.last()), 100.5);
}

}  // namespace
}  // namespace quillory
