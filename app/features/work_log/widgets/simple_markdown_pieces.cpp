// The pieces that show parsed blocks: every text line becomes one text layout whose styled runs are format
// ranges over the line's font, and every block gets its box (gap, inset, padding, fixed height).
#include "app/features/work_log/widgets/simple_markdown_pieces.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/app_typography.h"
#include "platform/ui/contrast.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextCharFormat>
#include <QtMath>

#include <algorithm>
#include <array>

namespace quillory::markdown_pieces {
namespace {

constexpr int kBlockGap = 8;
constexpr int kListRowGap = 2;
constexpr int kBulletGap = 8;
constexpr int kNumberCell = 24;
constexpr int kQuoteLine = 3;
constexpr int kQuoteInset = 12;
constexpr int kQuotePadding = 8;
constexpr int kDividerHeight = 16;
constexpr int kBlankHeight = 8;

using Piece = SimpleMarkdown::Piece;
using BlockType = SimpleMarkdown::BlockType;

struct LineStyle {
    QFont font;
    QColor color;
};

// A carriage return or paragraph separator inside a line (and Qt's frame marks U+FDD0, U+FDD1) breaks it
// on screen instead of being shaped.
bool breaksParagraph(QChar c) {
    return c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

class Builder {
public:
    Builder(const AppColorsExtension& colors, double scale) : scale_(scale) {
        body_ = {AppTypography::notionBody().font(scale), colors.textPrimary};
        h1_ = {AppTypography::notionTitle().font(scale), colors.textPrimary};
        h2_ = {AppTypography::notionSubtitle().font(scale), colors.textPrimary};
        h3_ = {AppTypography::notionBodyLarge().font(scale), colors.textPrimary};
        h3_.font.setWeight(QFont::Medium);
        quote_ = {body_.font, colors.textSecondary};
        quote_.font.setItalic(true);
        bulletWidth_ = QFontMetricsF(body_.font).horizontalAdvance(QStringLiteral("•")) + kBulletGap;

        option_.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        for (int style = 1; style < 8; ++style) {
            QTextCharFormat& format = runFormats_[style];
            if (style & 1)
                format.setFontWeight(800);
            if (style & 2)
                format.setFontItalic(true);
            if (style & 4) {
                format.setFontFamilies({QStringLiteral("monospace")});
                QColor fill = colors.surfaceAlt;
                fill.setAlphaF(0.6F);
                format.setBackground(fill);
                // The body sits on a card: the peach deepens in its hue until it reads on the code's fill.
                format.setForeground(ui::readableOn(colors.pastelPeach, ui::composite(fill, colors.surface)));
            }
        }
    }

    void add(const SimpleMarkdown::Block& block) {
        switch (block.type) {
            case BlockType::paragraph:
                line(block, body_);
                break;
            case BlockType::h1:
                line(block, h1_);
                break;
            case BlockType::h2:
                line(block, h2_);
                break;
            case BlockType::h3:
                line(block, h3_);
                break;
            case BlockType::quote: {
                Piece& piece = line(block, quote_);
                piece.padding = kQuotePadding;
                piece.inset = kQuoteLine + kQuoteInset;
                break;
            }
            case BlockType::bulletList:
            case BlockType::orderedList:
                list(block);
                break;
            case BlockType::divider:
                spacer(block.type, kDividerHeight);
                break;
            case BlockType::blank:
                spacer(block.type, kBlankHeight);
                break;
        }
    }

    std::vector<Piece> take() { return std::move(pieces_); }

private:
    Piece& next(BlockType kind, int gap) {
        Piece& piece = pieces_.emplace_back();
        piece.kind = kind;
        piece.gapAbove = pieces_.size() == 1 ? 0 : gap;
        return piece;
    }

    // The layout of one line: `prefix` (a list marker) in the line's style, then the runs.
    std::unique_ptr<QTextLayout> textOf(QStringView prefix, QStringView line, const LineStyle& style,
                                        const QTextOption& option) {
        QString text = prefix.toString();
        QList<QTextLayout::FormatRange> ranges;
        for (const SimpleMarkdown::Run& run : SimpleMarkdown::parseInline(line)) {
            const int styleBits = (run.bold ? 1 : 0) | (run.italic ? 2 : 0) | (run.code ? 4 : 0);
            if (styleBits != 0)
                ranges.append({static_cast<int>(text.size()), static_cast<int>(run.text.size()),
                               runFormats_[styleBits]});
            text.append(run.text);
        }
        for (QChar& c : text) {
            if (breaksParagraph(c))
                c = QChar::LineSeparator;
        }
        auto layout = std::make_unique<QTextLayout>(text, style.font);
        // A line that starts in a right-to-left script reads from the right edge.
        if (text.isRightToLeft()) {
            QTextOption rightToLeft = option;
            rightToLeft.setTextDirection(Qt::RightToLeft);
            rightToLeft.setAlignment(Qt::AlignRight);
            layout->setTextOption(rightToLeft);
        } else {
            layout->setTextOption(option);
        }
        layout->setFormats(ranges);
        return layout;
    }

    Piece& line(const SimpleMarkdown::Block& block, const LineStyle& style) {
        Piece& piece = next(block.type, kBlockGap);
        piece.text = textOf({}, block.lines.value(0), style, option_);
        piece.color = style.color;
        return piece;
    }

    // One piece per item: the marker in a cell as wide as the list's widest one, and the item's text
    // beside it, its wrapped lines under its first. The marker is a line of its own, not a tab stop: a
    // tab typed in the item then costs what it costs in any other line.
    void list(const SimpleMarkdown::Block& block) {
        const bool ordered = block.type == BlockType::orderedList;
        QStringList markers;
        for (qsizetype i = 0; i < block.lines.size(); ++i)
            markers.append(ordered ? QString::number(i + 1) + QStringLiteral(". ") : QStringLiteral("• "));
        const qreal cell = ordered ? numberCell(markers) : bulletWidth_;
        for (qsizetype i = 0; i < block.lines.size(); ++i) {
            Piece& piece = next(block.type, i == 0 ? kBlockGap : kListRowGap);
            piece.text = textOf(markers[i], block.lines[i], body_, option_);
            piece.color = body_.color;
            piece.inset = cell;
            piece.markerLength = static_cast<int>(markers[i].size());
        }
    }

    // At least 24 pixels at the text's scale, and wide enough for every number with its point and a space.
    qreal numberCell(const QStringList& markers) const {
        const QFontMetricsF metrics(body_.font);
        qreal widest = kNumberCell * scale_;
        for (const QString& marker : markers)
            widest = std::max(widest, metrics.horizontalAdvance(marker));
        return qCeil(widest);
    }

    void spacer(BlockType kind, int height) { next(kind, kBlockGap).fixedHeight = height; }

    double scale_;
    LineStyle body_, h1_, h2_, h3_, quote_;
    qreal bulletWidth_ = 0;
    QTextOption option_;
    // By style bits (bold 1, italic 2, code 4): only what differs from the line's own font and colour.
    std::array<QTextCharFormat, 8> runFormats_;
    std::vector<Piece> pieces_;
};

// Lines stacked at their own heights, leading included; a list item's marker stands in its cell beside
// the item's first line.
int layOutText(QTextLayout& layout, const Piece& piece, int width) {
    qreal y = piece.padding;
    qreal markerBottom = y;
    layout.beginLayout();
    if (piece.markerLength > 0) {
        QTextLine marker = layout.createLine();
        marker.setLeadingIncluded(true);
        marker.setNumColumns(piece.markerLength, piece.inset);
        marker.setPosition({0, y});
        markerBottom = y + marker.height();
    }
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width - piece.inset);
        line.setPosition({piece.inset, y});
        y += line.height();
    }
    layout.endLayout();
    return qCeil(std::max(y, markerBottom)) + piece.padding;
}

}  // namespace

std::vector<Piece> build(const QList<SimpleMarkdown::Block>& blocks, const AppColorsExtension& colors,
                         double scale) {
    Builder builder(colors, scale);
    for (const SimpleMarkdown::Block& block : blocks)
        builder.add(block);
    return builder.take();
}

int layOut(std::vector<Piece>& pieces, int width) {
    int y = 0;
    for (Piece& piece : pieces) {
        y += piece.gapAbove;
        piece.top = y;
        piece.height = piece.text ? layOutText(*piece.text, piece, width) : piece.fixedHeight;
        y += piece.height;
    }
    return y;
}

void paint(QPainter& painter, const std::vector<Piece>& pieces, const QRect& exposed, int width,
           const AppColorsExtension& colors) {
    // Pieces run from the top down: skip those wholly above the exposed rectangle, stop below it.
    auto piece = std::partition_point(pieces.begin(), pieces.end(), [&](const Piece& candidate) {
        return candidate.top + candidate.height <= exposed.top();
    });
    for (; piece != pieces.end() && piece->top <= exposed.bottom(); ++piece) {
        if (piece->kind == BlockType::quote)
            painter.fillRect(QRect(0, piece->top, kQuoteLine, piece->height), colors.pastelLavender);
        else if (piece->kind == BlockType::divider)
            painter.fillRect(QRect(0, piece->top + kDividerHeight / 2, width, 1), colors.border);
        if (piece->text) {
            // The pen colours the text that no format range colours.
            painter.setPen(piece->color);
            piece->text->draw(&painter, QPointF(0, piece->top), {}, QRectF(exposed));
        }
    }
}

}  // namespace quillory::markdown_pieces
