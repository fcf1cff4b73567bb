// Hostile and random bodies through the parser, the preview and the rendered view: no crash or hang
// (the sanitizers and the test's time-out watch), and the invariants hold.
#include "app/features/work_log/widgets/simple_markdown.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace quillory {
namespace {

// The parse cases build bodies up to this size. The view is given at most kRenderLimit characters
// of them.
constexpr qsizetype kParseLimit = 1 << 20;   // 1 MB
constexpr qsizetype kRenderLimit = 100'000;  // 100 KB

// Appends piece until the length is reached, then cuts to exactly that length, so the last copy
// may be partial: "ab" at length 5 gives "ababa". Reserving length plus the piece size covers the
// overshoot.
QString repeated(const QString& piece, qsizetype length) {
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text.append(piece);
    return text.left(length);
}

// One hostile body per case, each its own test so that each gets the whole time-out.
struct Adversarial {
    const char* name;
    QString (*make)();
};

// Each body is built only when its own test runs, by the case's make function.
const Adversarial kCorpus[] = {
    {"stars", [] { return repeated(QStringLiteral("*"), kParseLimit); }},
    {"backticks", [] { return repeated(QStringLiteral("`"), 100'000); }},
    {"alternatingMarks", [] { return repeated(QStringLiteral("**_`"), kParseLimit); }},
    {"numberedLines", [] { return repeated(QStringLiteral("1. x\n"), 50'000 * 5); }},
    {"bulletMarkers", [] { return repeated(QStringLiteral("- \n"), 50'000 * 3); }},
    {"byteOrderMarks", [] { return repeated(QStringLiteral("\uFEFF\uFEFF\n"), 300'000); }},
    {"ideographicSpaces", [] { return repeated(QStringLiteral("\u3000\n"), 300'000); }},
    {"nextLineCharacters", [] { return repeated(QStringLiteral("\u0085\u0085\n"), 300'000); }},
    {"breaksInsideLines", [] { return repeated(QStringLiteral("a**b\r*c\u2028_d`\u2029e\n"), kParseLimit); }},
    {"loneSurrogates",
     [] {
         return repeated(QString(QChar(0xD800)) + QStringLiteral("**") + QChar(0xDC00) + "x\n", kParseLimit);
     }},
    {"hashRuns", [] { return repeated(QStringLiteral("#"), kParseLimit); }},
    {"hashLines", [] { return repeated(QStringLiteral("####### #\n"), kParseLimit); }},
    {"unclosedPairs", [] { return repeated(QStringLiteral("**a _b `c *d "), kParseLimit); }},
    {"tabsInAListItem", [] { return QStringLiteral("1. ") + repeated(QStringLiteral("가\t"), kRenderLimit); }},
};

// Joins 0 to 199 pieces, since bounded(200) excludes 200. The pieces mix markup marks, several
// kinds of line break, odd spaces, lone surrogate halves and plain text.
QString randomText(QRandomGenerator& random) {
    static const QList<QString> pieces{
        "*",
        "**",
        "_",
        "`",
        "#",
        "# ",
        "## ",
        "### ",
        "- ",
        "* ",
        "1. ",
        "42.",
        "> ",
        "---",
        "***",
        "\n",
        "\r",
        " ",
        "\u3000",
        "\uFEFF",
        "\u0085",
        "\u2028",
        "\u00A0",
        "가",
        "word",
        QString(QChar(0xD834)),
        QString(QChar(0xDD1E)),
        "\t",
        "\\",
        ".",
    };
    QString text;
    const int count = random.bounded(200);
    for (int i = 0; i < count; ++i)
        text.append(pieces[random.bounded(static_cast<int>(pieces.size()))]);
    return text;
}

// Drops every star, underscore and backtick wherever it sits, matched or not, which is what
// parseInline's runs are compared against.
QString withoutMarks(QStringView line) {
    QString plain;
    for (QChar c : line) {
        if (c != u'*' && c != u'_' && c != u'`')
            plain.append(c);
    }
    return plain;
}

void checkInvariants(const QString& text, const char* what) {
    const QList<SimpleMarkdown::Block> blocks = SimpleMarkdown::parseBlocks(text);
    // The line count is the number of newlines plus one. The parser may return at most one block
    // more than that.
    const qsizetype lines = text.count(u'\n') + 1;
    ASSERT_LE(blocks.size(), lines + 1) << what;

    const QString preview = SimpleMarkdown::plainPreview(text);
    // The preview must be no longer than the text and must keep none of the five line-break
    // characters.
    ASSERT_LE(preview.size(), text.size()) << what;
    for (QChar c : preview) {
        ASSERT_FALSE(c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029) ||
                     c == QChar(0x0085))
            << what;
    }

    // Each line's runs are the line without its marks (looked at for the first lines of a long text).
    qsizetype checked = 0;
    // Splits only on newline, so carriage returns and the Unicode line and paragraph separators
    // stay inside a line.
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        if (++checked > 2000)
            break;
        QString joined;
        for (const SimpleMarkdown::Run& run : SimpleMarkdown::parseInline(line))
            joined.append(run.text);
        ASSERT_EQ(joined, withoutMarks(line)) << what;
    }
}

class SimpleMarkdownAdversarialTest : public ::testing::TestWithParam<Adversarial> {};

TEST_P(SimpleMarkdownAdversarialTest, KeepsTheInvariants) {
    const QString text = GetParam().make();
    checkInvariants(text, GetParam().name);
    // Only the first kRenderLimit characters are rendered. At width 480 the view must lay out to a
    // positive height and paint into a non-null pixmap.
    SimpleMarkdown view(text.left(kRenderLimit));
    view.resize(480, 100);
    EXPECT_GT(view.heightForWidth(480), 0);
    EXPECT_FALSE(view.grab().isNull());
}

// Names each instance after its case. gtest accepts only letters, digits and underscores in these
// names, and the camelCase names meet that.
INSTANTIATE_TEST_SUITE_P(Corpus, SimpleMarkdownAdversarialTest, ::testing::ValuesIn(kCorpus),
                         [](const ::testing::TestParamInfo<Adversarial>& info) { return info.param.name; });

TEST(SimpleMarkdownFuzzTest, RandomBodiesKeepTheInvariants) {
    // The fixed seed makes every run see the same 3000 bodies.
    QRandomGenerator random(20260420);
    SimpleMarkdown view;
    view.resize(320, 100);
    for (int round = 0; round < 3000; ++round) {
        const QString text = randomText(random);
        checkInvariants(text, qPrintable(text.toHtmlEscaped().left(80)));
        // Every tenth body also goes through one reused view, so setText runs on a view that
        // already held text. Since a body may be empty, only a non-negative height is required.
        if (round % 10 == 0) {
            view.setText(text);
            EXPECT_GE(view.heightForWidth(320), 0);
        }
    }
}

}  // namespace
}  // namespace quillory
