// The mark-up's grammar: blocks by line, runs inside a line, and the one-line preview. Every pass is a
// single scan, so a long or hostile text costs time in proportion to its length.
#include "app/features/work_log/widgets/simple_markdown.h"

#include "app/core/utils/unicode_trim.h"

#include <optional>

namespace quillory {
namespace {

using BlockType = SimpleMarkdown::BlockType;

// The characters a regular expression's "." does not match.
bool isLineTerminator(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029);
}

// Characters that would break the preview's single line.
bool breaksLine(QChar c) {
    return isLineTerminator(c) || c == u'\v' || c == u'\f' || c == QChar(0x0085);
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Returns the first index at or after from that is not white space, or the text's size.
qsizetype skipWhiteSpace(QStringView text, qsizetype from) {
    while (from < text.size() && isUnicodeWhiteSpace(text[from]))
        ++from;
    return from;
}

// The item text of a numbered line "<digits>.<white space><rest>", or none.
std::optional<QStringView> numberedItem(QStringView t) {
    // For example, "12.  buy milk" gives "buy milk". "12.buy" (no white space), ".5" (no digits)
    // and "12." (nothing after the dot) give none.
    qsizetype i = 0;
    while (i < t.size() && isAsciiDigit(t[i]))
        ++i;
    if (i == 0 || i >= t.size() || t[i] != u'.')
        return std::nullopt;
    const qsizetype rest = skipWhiteSpace(t, i + 1);
    if (rest == i + 1)
        return std::nullopt;
    return t.sliced(rest);
}

// Every non-overlapping match of "<d>(.+?)<d>", left to right, replaced by its group: the shortest group
// of at least one character without a line terminator.
QString unwrapDelimited(QStringView text, QStringView delimiter) {
    // Each opening delimiter is searched forward at most to the line's end. The scan then resumes
    // after the match or after the stopping character, so the work stays proportional to the text.
    // For example, "a **b** c" with "**" gives "a b c".
    const qsizetype width = delimiter.size();
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (!text.sliced(i).startsWith(delimiter)) {
            out.append(text[i++]);
            continue;
        }
        const qsizetype groupStart = i + width;
        qsizetype j = groupStart;
        qsizetype close = -1;
        while (j < text.size() && !isLineTerminator(text[j])) {
            // j > groupStart demands a non-empty group: "****" with delimiter "**" is copied
            // unchanged.
            if (j > groupStart && text.sliced(j).startsWith(delimiter)) {
                close = j;
                break;
            }
            ++j;
        }
        if (close >= 0) {
            out.append(text.sliced(groupStart, close - groupStart));
            i = close + width;
            continue;
        }
        // No match starts before the line terminator (or the end) that stopped the search.
        const qsizetype stop = qMin(j + 1, text.size());
        // Copies the unmatched delimiter and the text after it, including the terminator,
        // unchanged.
        out.append(text.sliced(i, stop - i));
        i = stop;
    }
    return out;
}

// Strips at most one heading prefix, then one quote mark, then one bullet mark, in that order. For
// example, "> - item" becomes "item". Headings of up to six hashes are stripped here, though
// parseBlocks recognises only three.
QStringView withoutPrefix(QStringView line) {
    // "^#{1,6}\s+"
    qsizetype hashes = 0;
    while (hashes < line.size() && line[hashes] == u'#')
        ++hashes;
    if (hashes >= 1 && hashes <= 6 && hashes < line.size() && isUnicodeWhiteSpace(line[hashes]))
        line = line.sliced(skipWhiteSpace(line, hashes));
    // "^>\s?"
    if (line.startsWith(u'>'))
        line = line.sliced(line.size() > 1 && isUnicodeWhiteSpace(line[1]) ? 2 : 1);
    // "^[-*]\s+"
    if ((line.startsWith(u'-') || line.startsWith(u'*')) && line.size() > 1 && isUnicodeWhiteSpace(line[1]))
        line = line.sliced(skipWhiteSpace(line, 1));
    return line;
}

// Only lines of three or more hyphens and nothing else are skipped as dividers in the preview.
bool isHyphenRule(QStringView line) {
    if (line.size() < 3)
        return false;
    for (QChar c : line) {
        if (c != u'-')
            return false;
    }
    return true;
}

}  // namespace

QList<SimpleMarkdown::Block> SimpleMarkdown::parseBlocks(QStringView text) {
    QList<Block> blocks;
    std::optional<BlockType> runKind;
    QStringList runItems;
    // List items accumulate while consecutive lines share a kind; flushList turns the run into one
    // block and resets it.
    const auto flushList = [&] {
        if (runKind && !runItems.isEmpty())
            blocks.append(Block{*runKind, runItems});
        runKind.reset();
        runItems.clear();
    };
    // Every non-list line closes the open list first. For example, "- a\n\n- b" gives a bullet
    // list, a blank, and a second bullet list.
    const auto add = [&](BlockType type, QStringList lines = {}) {
        flushList();
        // A run of empty lines is one blank.
        if (type == BlockType::blank && !blocks.isEmpty() && blocks.last().type == BlockType::blank)
            return;
        blocks.append(Block{type, std::move(lines)});
    };
    const auto addItem = [&](BlockType kind, QStringView item) {
        // A change of list kind, such as a bullet after a numbered item, closes the current list
        // and starts a new one.
        if (runKind != kind) {
            flushList();
            runKind = kind;
        }
        runItems.append(item.toString());
    };

    // tokenize keeps empty parts, so each empty line reaches the blank case.
    for (const QStringView line : text.tokenize(u'\n')) {
        const QString trimmed = unicodeTrimmed(line);
        const QStringView t(trimmed);
        // Marks are tested on the trimmed line, so indentation is ignored. Each prefix needs its
        // single space, so "#title" and "-item" stay paragraphs.
        if (t.isEmpty())
            add(BlockType::blank);
        else if (t.startsWith(u"### "))
            add(BlockType::h3, {t.sliced(4).toString()});
        else if (t.startsWith(u"## "))
            add(BlockType::h2, {t.sliced(3).toString()});
        else if (t.startsWith(u"# "))
            add(BlockType::h1, {t.sliced(2).toString()});
        else if (t == u"---" || t == u"***")
            add(BlockType::divider);
        else if (t.startsWith(u"> "))
            add(BlockType::quote, {t.sliced(2).toString()});
        else if (t.startsWith(u"- ") || t.startsWith(u"* "))
            addItem(BlockType::bulletList, t.sliced(2));
        else if (const std::optional<QStringView> item = numberedItem(t))
            addItem(BlockType::orderedList, *item);
        else
            add(BlockType::paragraph, {trimmed});
    }
    flushList();
    return blocks;
}

QList<SimpleMarkdown::Run> SimpleMarkdown::parseInline(QStringView line) {
    QList<Run> runs;
    Run current;
    // Empty runs are dropped, so adjacent switches such as "****" produce no run.
    const auto flush = [&] {
        if (current.text.isEmpty())
            return;
        runs.append(current);
        current.text.clear();
    };
    for (qsizetype i = 0; i < line.size();) {
        const QChar c = line[i];
        // Each mark toggles its style for all the text after it; no closing mark is needed, and an
        // unmatched "**" leaves the rest of the line bold. For example, "a **b** c" gives "a ",
        // then bold "b", then " c".
        if (c == u'`') {
            flush();
            current.code = !current.code;
            ++i;
        } else if (c == u'*' && i + 1 < line.size() && line[i + 1] == u'*') {
            flush();
            current.bold = !current.bold;
            i += 2;
        } else if (c == u'*' || c == u'_') {
            flush();
            current.italic = !current.italic;
            ++i;
        } else {
            current.text.append(c);
            ++i;
        }
    }
    flush();
    return runs;
}

QString SimpleMarkdown::plainPreview(QStringView text) {
    QString preview;
    // Blank lines and hyphen rules are dropped. Every other line loses its prefix and its paired
    // marks, and the lines are joined with single spaces.
    for (const QStringView line : text.tokenize(u'\n')) {
        const QString trimmed = unicodeTrimmed(line);
        if (trimmed.isEmpty() || isHyphenRule(trimmed))
            continue;
        QString plain = withoutPrefix(trimmed).toString();
        // "**" is unwrapped before "*" so bold pairs are not read as two italic marks. For
        // example, "**a** _b_" becomes "a b".
        for (const QStringView delimiter : {u"**", u"*", u"_", u"`"})
            plain = unwrapDelimited(plain, delimiter);
        if (!preview.isEmpty())
            preview.append(u' ');
        preview.append(plain);
    }
    // Any line-breaking characters left inside a line become spaces, so the preview stays on one
    // line.
    for (QChar& c : preview) {
        if (breaksLine(c))
            c = u' ';
    }
    return preview;
}

}  // namespace quillory
