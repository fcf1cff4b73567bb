// Hostile and random bodies through the parser, the preview and the rendered view: no crash or hang
// (the sanitizers and the test's time-out watch), and the invariants hold.
#include "app/features/work_log/widgets/simple_markdown.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace quillory {
namespace {

constexpr qsizetype kParseLimit = 1 << 20;   // 1 MB
constexpr qsizetype kRenderLimit = 100'000;  // 100 KB

QString repeated(const QString& piece, qsizetype length) {
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text.append(piece);
    return text.left(length);
}

QList<std::pair<const char*, QString>> adversarialCorpus() {
    return {
        {"stars", repeated(QStringLiteral("*"), kParseLimit)},
        {"backticks", repeated(QStringLiteral("`"), 100'000)},
        {"alternating marks", repeated(QStringLiteral("**_`"), kParseLimit)},
        {"numbered lines", repeated(QStringLiteral("1. x\n"), 50'000 * 5)},
        {"bullet markers", repeated(QStringLiteral("- \n"), 50'000 * 3)},
        {"byte-order marks", repeated(QStringLiteral("\uFEFF\uFEFF\n"), 300'000)},
        {"ideographic spaces", repeated(QStringLiteral("\u3000\n"), 300'000)},
        {"next-line characters", repeated(QStringLiteral("\u0085\u0085\n"), 300'000)},
        {"breaks inside lines", repeated(QStringLiteral("a**b\r*c\u2028_d`\u2029e\n"), kParseLimit)},
        {"lone surrogates", repeated(QString(QChar(0xD800)) + QStringLiteral("**") + QChar(0xDC00) + "x\n",
                                     kParseLimit)},
        {"hash runs", repeated(QStringLiteral("#"), kParseLimit)},
        {"hash lines", repeated(QStringLiteral("####### #\n"), kParseLimit)},
        {"unclosed pairs", repeated(QStringLiteral("**a _b `c *d "), kParseLimit)},
    };
}

QString randomText(QRandomGenerator& random) {
    static const QList<QString> pieces{
        "*", "**", "_", "`", "#", "# ", "## ", "### ", "- ", "* ", "1. ", "42.", "> ", "---", "***", "\n",
        "\r", " ", "\u3000", "\uFEFF", "\u0085", "\u2028", "\u00A0", "가", "word", QString(QChar(0xD834)),
        QString(QChar(0xDD1E)), "\t", "\\", ".",
    };
    QString text;
    const int count = random.bounded(200);
    for (int i = 0; i < count; ++i)
        text.append(pieces[random.bounded(static_cast<int>(pieces.size()))]);
    return text;
}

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
    const qsizetype lines = text.count(u'\n') + 1;
    ASSERT_LE(blocks.size(), lines + 1) << what;

    const QString preview = SimpleMarkdown::plainPreview(text);
    ASSERT_LE(preview.size(), text.size()) << what;
    for (QChar c : preview) {
        ASSERT_FALSE(c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029) ||
                     c == QChar(0x0085))
            << what;
    }

    // Each line's runs are the line without its marks (looked at for the first lines of a long text).
    qsizetype checked = 0;
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        if (++checked > 2000)
            break;
        QString joined;
        for (const SimpleMarkdown::Run& run : SimpleMarkdown::parseInline(line))
            joined.append(run.text);
        ASSERT_EQ(joined, withoutMarks(line)) << what;
    }
}

TEST(SimpleMarkdownFuzzTest, AdversarialBodiesKeepTheInvariants) {
    for (const auto& [what, text] : adversarialCorpus()) {
        checkInvariants(text, what);
        SimpleMarkdown view(text.left(kRenderLimit));
        view.resize(480, 100);
        EXPECT_GT(view.heightForWidth(480), 0) << what;
        EXPECT_FALSE(view.grab().isNull()) << what;
    }
}

TEST(SimpleMarkdownFuzzTest, RandomBodiesKeepTheInvariants) {
    QRandomGenerator random(20260420);
    SimpleMarkdown view;
    view.resize(320, 100);
    for (int round = 0; round < 3000; ++round) {
        const QString text = randomText(random);
        checkInvariants(text, qPrintable(text.toHtmlEscaped().left(80)));
        if (round % 10 == 0) {
            view.setText(text);
            EXPECT_GE(view.heightForWidth(320), 0);
        }
    }
}

}  // namespace
}  // namespace quillory
