#include "app/features/work_log/widgets/simple_markdown.h"

#include <QTextBlock>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace quillory {

// Found by the test framework through the records' namespace, so they stay outside the anonymous one.
void PrintTo(const SimpleMarkdown::Block& block, std::ostream* out);
void PrintTo(const SimpleMarkdown::Run& run, std::ostream* out);

void PrintTo(const SimpleMarkdown::Block& block, std::ostream* out) {
    *out << static_cast<int>(block.type) << ":" << block.lines.join(QStringLiteral("|")).toStdString();
}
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
    for (const Case& c : cases)
        EXPECT_EQ(SimpleMarkdown::parseBlocks(QString::fromUtf8(c.text)), c.blocks) << c.text;
}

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
        expected.removeIf([](const MarkRun& run) { return run.text.isEmpty(); });
        EXPECT_EQ(SimpleMarkdown::parseInline(QString::fromUtf8(c.line)), expected) << c.line;
    }
}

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

TEST(SimpleMarkdownTest, RendersOneDocumentOfTextFormats) {
    SimpleMarkdown view(QStringLiteral("# 제목\n<b>태그</b> **굵게**\n- 가\n- 나\n3. 셋"));
    view.resize(400, 10);
    const QTextDocument* document = view.document();
    // Tags typed by a teacher stay text.
    EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("<b>태그</b>")));
    QStringList blocks;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        blocks.append(block.text());
    EXPECT_EQ(blocks, (QStringList{"제목", "<b>태그</b> 굵게", "•\t가", "•\t나", "1.\t셋"}));
    QTextBlock second = document->begin().next();
    bool boldSeen = false;
    for (auto it = second.begin(); !it.atEnd(); ++it) {
        if (it.fragment().text() == QStringLiteral("굵게"))
            boldSeen = it.fragment().charFormat().fontWeight() == 800;
    }
    EXPECT_TRUE(boldSeen);
    EXPECT_GT(view.heightForWidth(400), 0);
    EXPECT_GE(view.heightForWidth(100), view.heightForWidth(400));
}

}  // namespace
}  // namespace quillory
