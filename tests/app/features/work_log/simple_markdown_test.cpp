/*
 * Checks SimpleMarkdown's parsing and drawing. parseBlocks, parseInline and plainPreview are pure
 * functions, so they are checked against tables of input and expected output. The widget tests
 * build a view and force its layout through resize or heightForWidth. They then read its pieces,
 * each carrying a kind, a top, a height, an inset and a text layout, to check formats, vertical
 * gaps, hanging indents, the text edge of numbered lists and right-to-left placement. The
 * accessibility checks read the same view through Qt's accessibility interface, so the pieces'
 * texts joined by newlines must equal what a screen reader is given.
 */
#include "app/features/work_log/widgets/simple_markdown.h"
#include "app/core/theme/app_theme.h"

#include <QAccessible>
#include <QTextCharFormat>

#include <gtest/gtest.h>

namespace quillory {

// Found by the test framework through the records' namespace, so they stay outside the anonymous one.
void PrintTo(const SimpleMarkdown::Block& block, std::ostream* out);
void PrintTo(const SimpleMarkdown::Run& run, std::ostream* out);

// Prints a block as its type's integer value, a colon, then its lines joined by "|", so a bullet
// list of "가" and "나" shows as that type's number followed by ":가|나".
void PrintTo(const SimpleMarkdown::Block& block, std::ostream* out) {
    *out << static_cast<int>(block.type) << ":" << block.lines.join(QStringLiteral("|")).toStdString();
}
// Prints a run as its quoted text followed by " b", " i" and " c" for whichever of bold, italic
// and code are set.
void PrintTo(const SimpleMarkdown::Run& run, std::ostream* out) {
    *out << "'" << run.text.toStdString() << "'" << (run.bold ? " b" : "") << (run.italic ? " i" : "")
         << (run.code ? " c" : "");
}

namespace {

using Block = SimpleMarkdown::Block;
using MarkRun = SimpleMarkdown::Run;
using enum SimpleMarkdown::BlockType;

TEST(SimpleMarkdownTest, ParsesTheBlockGrammar) {
    struct Case {
        const char* text;
        QList<Block> blocks;
    };
    // Each row is one block rule. Every non-blank line is its own paragraph, and a run of blank
    // lines, leading or trailing, collapses into one blank block. Consecutive "-" and "*" items
    // merge into one list, but a blank line or a switch to numbers splits them. Typed numbers are
    // dropped, and an ideographic space counts as the space after a marker. Only 1 to 3 hashes
    // make a heading, and spaces beyond the first are kept. "***" and "---" are dividers, but
    // "----" is a paragraph. A marker with no text stays a paragraph. Leading NBSP, BOM and spaces
    // and a trailing "\r" are ignored, and full-width digits are not a number.
    const QList<Case> cases{
        {"하나\n둘", {{paragraph, {"하나"}}, {paragraph, {"둘"}}}},
        {"하나\n\n\n둘", {{paragraph, {"하나"}}, {blank, {}}, {paragraph, {"둘"}}}},
        {"- 가\n* 나", {{bulletList, {"가", "나"}}}},
        {"- 가\n\n* 나", {{bulletList, {"가"}}, {blank, {}}, {bulletList, {"나"}}}},
        {"3. 셋\n7. 일곱", {{orderedList, {"셋", "일곱"}}}},
        {"- 가\n1. 나", {{bulletList, {"가"}}, {orderedList, {"나"}}}},
        {"12.\u3000x", {{orderedList, {"x"}}}},
        {"#### 넷", {{paragraph, {"#### 넷"}}}},
        {"# 하나\n## 둘\n### 셋", {{h1, {"하나"}}, {h2, {"둘"}}, {h3, {"셋"}}}},
        {"#   띄움", {{h1, {"  띄움"}}}},
        {"***\n---\n----", {{divider, {}}, {divider, {}}, {paragraph, {"----"}}}},
        {"> 인용\n>붙임", {{quote, {"인용"}}, {paragraph, {">붙임"}}}},
        {"1.\n-\n#제목\n- ",
         {{paragraph, {"1."}}, {paragraph, {"-"}}, {paragraph, {"#제목"}}, {paragraph, {"-"}}}},
        {"\n첫", {{blank, {}}, {paragraph, {"첫"}}}},
        {"끝\n\n\n", {{paragraph, {"끝"}}, {blank, {}}}},
        {"\u00A0\uFEFF  - 들여쓴 항목\r", {{bulletList, {"들여쓴 항목"}}}},
        {"１. 전각 숫자", {{paragraph, {"１. 전각 숫자"}}}},
    };
    // The whole block list is compared at once, so a missing or extra blank block fails the case;
    // the source text is printed beside the failure.
    for (const Case& c : cases)
        EXPECT_EQ(SimpleMarkdown::parseBlocks(QString::fromUtf8(c.text)), c.blocks) << c.text;
}

// Each mark flips its style on or off wherever it stands and needs no closing partner. "**"
// switches bold, "_" and "*" switch italic, and "`" switches code. So "앞 **끝까지" stays bold to the
// end of the line, the underscores inside "snake_case_name" make "case" italic, and a "*" inside
// backticks still switches italic, giving "b" both italic and code.
TEST(SimpleMarkdownTest, InlineMarksAreBareSwitches) {
    struct Case {
        const char* line;
        QList<MarkRun> runs;
    };
    const QList<Case> cases{
        {"**중요** 일", {{"중요", true}, {" 일"}}},
        {"앞 **끝까지", {{"앞 "}, {"끝까지", true}}},
        {"snake_case_name", {{"snake"}, {"case", false, true}, {"name"}}},
        {"`a*b*c`", {{"a", false, false, true}, {"b", false, true, true}, {"c", false, false, true}}},
        {"***", {{}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        QList<MarkRun> expected = c.runs;
        // Empty runs are dropped from the expected list. As a result, "***", written as one empty
        // run, expects no runs at all, exactly like the empty line.
        expected.removeIf([](const MarkRun& run) { return run.text.isEmpty(); });
        EXPECT_EQ(SimpleMarkdown::parseInline(QString::fromUtf8(c.line)), expected) << c.line;
    }
}

// The preview folds every line into one line, joined by single spaces. Headings, list markers,
// quote markers and paired marks are removed, while blank lines and dividers add nothing. Marks
// are paired only within one line, so "*a\r*b" splits at "\r" into two lines with one lone "*"
// each, and both stay as text. Likewise, in "a_b_c_d" the first two underscores pair up, giving
// "abc_d". Seven hashes are not a heading and stay as written.
TEST(SimpleMarkdownTest, PreviewIsOneLineWithoutMarks) {
    struct Case {
        const char* text;
        const char* preview;
    };
    const QList<Case> cases{
        {"# 제목\n\n- **첫** 항목\n> 인용문\n1. 번호", "제목 첫 항목 인용문 1. 번호"},
        {"\n\n  \n", ""},
        {"---", ""},
        {"-----\n***", "*"},
        {"#### 넷", "넷"},
        {"####### 일곱", "####### 일곱"},
        {"#붙임", "#붙임"},
        {">  둘", " 둘"},
        {"*  목록", "목록"},
        {"**a** _b_ `c` *d*", "a b c d"},
        {"**", "**"},
        {"a_b_c_d", "abc_d"},
        {"*a\r*b", "*a *b"},
        {"**x\u2028y**", "**x y**"},
        {"줄\r가운데", "줄 가운데"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SimpleMarkdown::plainPreview(QString::fromUtf8(c.text)), QString::fromUtf8(c.preview))
            << c.text;
}

// The format a character of a piece is drawn with: the last range covering it, over the line's font.
QTextCharFormat formatAt(const QTextLayout& layout, qsizetype position) {
    // Starting from the layout's font means a character that no range covers still reports the
    // piece's own weight and family, such as weight 400 for plain paragraph text.
    QTextCharFormat format;
    format.setFont(layout.font());
    for (const QTextLayout::FormatRange& range : layout.formats()) {
        // Ranges are half-open: a range starting at 3 with length 2 covers positions 3 and 4 only.
        // Later ranges override earlier ones for the properties they set.
        if (position >= range.start && position < range.start + range.length)
            format.merge(range.format);
    }
    return format;
}

TEST(SimpleMarkdownTest, RendersEveryLineAsTextFormats) {
    // The source mixes a heading, a literal HTML tag, all three inline marks, two bullets, an item
    // numbered 3, a quote with bold inside, and a divider, so each block kind yields one piece.
    SimpleMarkdown view(QStringLiteral(
        "# 제목\n<b>태그</b> **굵게** _기울임_ `코드`\n- 가\n- 나\n3. 셋\n> 인용 **강조**\n---"));
    // Resizing the view makes it lay out its pieces before they are read.
    view.resize(400, 10);

    QStringList texts;
    QList<SimpleMarkdown::BlockType> kinds;
    for (const SimpleMarkdown::Piece& piece : view.pieces()) {
        // A divider piece has no text layout, so an empty string stands for it. This keeps the
        // piece indices aligned with the expected kinds.
        texts.append(piece.text ? piece.text->text() : QString());
        kinds.append(piece.kind);
    }
    // Tags typed by a teacher stay text; list items carry their markers.
    EXPECT_EQ(texts, (QStringList{"제목", "<b>태그</b> 굵게 기울임 코드", "• 가", "• 나", "1. 셋",
                                  "인용 강조", ""}));
    // The item typed as "3." is drawn as "1.", because the shown number counts the list's items
    // rather than repeating the typed one.
    EXPECT_EQ(kinds, (QList{h1, paragraph, bulletList, bulletList, orderedList, quote, divider}));
    // Screen readers read the shown text as a document, line by line.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Document);
    QAccessibleTextInterface* readable = accessible->textInterface();
    ASSERT_NE(readable, nullptr);
    // The divider's empty text still adds its own newline, so the accessible text has exactly one
    // line per piece.
    EXPECT_EQ(readable->text(0, readable->characterCount()), texts.join(u'\n'));
    EXPECT_TRUE(accessible->state().readOnly);
    // With TabFocus the view can be reached by Tab but takes no focus from a click.
    EXPECT_EQ(view.focusPolicy(), Qt::TabFocus);
    // Where a character is drawn and which character is drawn at a point agree, list items included.
    for (const char* word : {"제목", "나", "강조"}) {
        // Offsets are taken in the newline-joined text the screen reader sees. For "나", that
        // offset has to account for the "• " marker drawn before it.
        const int offset = static_cast<int>(texts.join(u'\n').indexOf(QString::fromUtf8(word)));
        const QRect drawn = readable->characterRect(offset);
        ASSERT_FALSE(drawn.isEmpty()) << offset;
        EXPECT_EQ(readable->offsetAtPoint(drawn.center()), offset);
    }

    struct Case {
        qsizetype piece;
        const char* text;
        int weight;
        bool italic;
        bool code;
    };
    // The expected formats are: heading 600, bold 800, plain 400. A quote is italic throughout,
    // and bold inside it is both 800 and italic. A literal tag stays plain, and code alone gets a
    // monospace family and a background.
    const QList<Case> cases{
        {0, "제목", 600, false, false}, {1, "<b>태그</b>", 400, false, false},
        {1, "굵게", 800, false, false}, {1, "기울임", 400, true, false},
        {1, "코드", 400, false, true},  {2, "가", 400, false, false},
        {5, "인용", 400, true, false},  {5, "강조", 800, true, false},
    };
    for (const Case& c : cases) {
        const QTextLayout& layout = *view.pieces()[c.piece].text;
        const qsizetype at = layout.text().indexOf(QString::fromUtf8(c.text));
        ASSERT_GE(at, 0) << c.text;
        const QTextCharFormat format = formatAt(layout, at);
        EXPECT_EQ(format.fontWeight(), c.weight) << c.text;
        EXPECT_EQ(format.fontItalic(), c.italic) << c.text;
        EXPECT_EQ(format.fontFamilies().toStringList().value(0) == QStringLiteral("monospace"), c.code)
            << c.text;
        EXPECT_EQ(format.hasProperty(QTextFormat::BackgroundBrush), c.code) << c.text;
        // Every character of the word is drawn the same way.
        EXPECT_EQ(formatAt(layout, at + qsizetype(QString::fromUtf8(c.text).size()) - 1), format) << c.text;
    }
    // A narrower width can only wrap more lines, so the height at 100 must be at least the height
    // at 400.
    EXPECT_GT(view.heightForWidth(400), 0);
    EXPECT_GE(view.heightForWidth(100), view.heightForWidth(400));
}

TEST(SimpleMarkdownTest, StacksBoxesWithTheirGaps) {
    const QString longItem = QStringLiteral("긴 항목 ").repeated(30);
    // The source yields seven pieces in order: the first line, the long wrapped item, the short
    // item, the long wrapped quote, the divider, one blank block and the last line.
    SimpleMarkdown view(QStringLiteral("첫 줄\n- %1\n- 짧음\n> %1\n***\n\n끝").arg(longItem));
    const int height = view.heightForWidth(300);
    const std::vector<SimpleMarkdown::Piece>& pieces = view.pieces();
    ASSERT_EQ(pieces.size(), 7U);

    struct Gap {
        qsizetype piece;
        int above;
    };
    // 8 between blocks, 2 between the rows of a list.
    for (const Gap& gap : QList<Gap>{{1, 8}, {2, 2}, {3, 8}, {4, 8}, {5, 8}, {6, 8}})
        EXPECT_EQ(pieces[gap.piece].top, pieces[gap.piece - 1].top + pieces[gap.piece - 1].height + gap.above)
            << gap.piece;
    EXPECT_EQ(pieces[0].top, 0);
    // The view's height ends at the bottom of the last piece, with no gap or padding after it.
    EXPECT_EQ(height, pieces.back().top + pieces.back().height);
    // A divider piece is 16 px tall and a blank block 8 px, whatever the width.
    EXPECT_EQ(pieces[4].height, 16);
    EXPECT_EQ(pieces[5].height, 8);

    // A wrapped item hangs at its text, right of the marker beside its first line.
    const QTextLayout& item = *pieces[1].text;
    ASSERT_GT(item.lineCount(), 2);
    EXPECT_EQ(item.lineAt(0).x(), 0);
    EXPECT_EQ(item.lineAt(1).y(), item.lineAt(0).y());
    for (int line = 1; line < item.lineCount(); ++line)
        EXPECT_EQ(item.lineAt(line).x(), pieces[1].inset) << line;
    EXPECT_GT(pieces[1].inset, 8);

    // A quote's text stands 15 px right and 8 px below its box's top, with 8 px below its last line.
    const QTextLayout& quoted = *pieces[3].text;
    ASSERT_GT(quoted.lineCount(), 1);
    const QTextLine last = quoted.lineAt(quoted.lineCount() - 1);
    EXPECT_EQ(quoted.lineAt(0).y(), 8);
    EXPECT_EQ(quoted.lineAt(1).x(), 15);
    EXPECT_EQ(last.y() + last.height() + 8, pieces[3].height);
}

// Where an item's text starts: right after its marker ("12. ").
qreal itemTextX(const QTextLayout& item) {
    // The text starts two characters past the first '.', just after ". ". For "12. 항목" the '.' is
    // at 2, so the text starts at 4.
    const int start = static_cast<int>(item.text().indexOf(u'.')) + 2;
    return item.lineForTextPosition(start).cursorToX(start);
}

TEST(SimpleMarkdownTest, EveryItemOfANumberedListStartsItsTextAtTheSameEdge) {
    struct Case {
        double scale;
        int items;
    };
    // 120, 40 and 12 items make the numbers reach three, two and two digits, each at a different
    // text scale.
    for (const Case& c : {Case{1.0, 120}, Case{1.18, 40}, Case{0.72, 12}}) {
        SCOPED_TRACE(c.scale);
        QWidget host;
        // The theme is applied to the host before the view is created as its child, so the view
        // lays out under that text scale.
        ui::applyTheme(&host, AppTheme::darkTheme()->withTextScale(c.scale));
        QStringList lines;
        for (int i = 0; i < c.items; ++i)
            lines.append(QStringLiteral("%1. 항목").arg(i + 1));
        auto* view = new SimpleMarkdown(lines.join(u'\n'), &host);
        view->heightForWidth(480);
        const std::vector<SimpleMarkdown::Piece>& pieces = view->pieces();
        ASSERT_EQ(pieces.size(), std::size_t(c.items));
        // Every item is measured against the edge of item "1.", the narrowest marker.
        const qreal edge = itemTextX(*pieces.front().text);
        // The cell is at least 24 pixels at the text's scale and no marker runs into the text.
        EXPECT_GE(edge, 24 * c.scale);
        for (const SimpleMarkdown::Piece& piece : pieces) {
            const QTextLayout& item = *piece.text;
            const int point = static_cast<int>(item.text().indexOf(u'.'));
            EXPECT_EQ(itemTextX(item), edge) << item.text().toStdString();
            // The x just after each '.' must lie left of the shared edge, so even "120." ends
            // before the text begins.
            EXPECT_LT(item.lineForTextPosition(point).cursorToX(point + 1), edge)
                << item.text().toStdString();
        }
    }
}

TEST(SimpleMarkdownTest, ARightToLeftLineReadsFromTheRightEdge) {
    // The first line is Hebrew letters and the second is Korean. Each is laid out in its own
    // reading direction at width 300.
    SimpleMarkdown view(QStringLiteral("\u05E9\u05DC\u05D5\u05DD\n한글"));
    view.heightForWidth(300);
    // Cursor position 0 of a right-to-left line is at the right edge (300), while the
    // left-to-right line starts at 0.
    EXPECT_EQ(view.pieces()[0].text->lineAt(0).cursorToX(0), 300);
    EXPECT_EQ(view.pieces()[1].text->lineAt(0).cursorToX(0), 0);
}

}  // namespace
}  // namespace quillory
