#include "app/features/work_log/widgets/simple_markdown.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/app_typography.h"
#include "platform/ui/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QtMath>

namespace quillory {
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

// Which painted decoration a text block carries.
constexpr int kDecoration = QTextFormat::UserProperty + 1;
enum Decoration { none, quoteLine, dividerLine };

// Every format the document uses, made once per build: a format object that is reused keeps its cached
// hash, so the document finds it in its format table without comparing every property again.
class Formats {
public:
    Formats(const AppColorsExtension& colors, double scale) : colors_(colors) {
        body = base(AppTypography::notionBody().font(scale), colors.textPrimary);
        h1 = base(AppTypography::notionTitle().font(scale), colors.textPrimary);
        h2 = base(AppTypography::notionSubtitle().font(scale), colors.textPrimary);
        h3 = base(AppTypography::notionBodyLarge().font(scale), colors.textPrimary);
        h3.setFontWeight(500);
        quote = base(AppTypography::notionBody().font(scale), colors.textSecondary);
        quote.setFontItalic(true);
        QFont tinyFont = AppTypography::notionBody().font(scale);
        tinyFont.setPixelSize(1);
        tiny.setFont(tinyFont);
        bulletWidth = QFontMetricsF(body.font()).horizontalAdvance(QStringLiteral("•")) + kBulletGap;
    }

    // The format of a run inside a line of the given format.
    const QTextCharFormat& of(const QTextCharFormat& lineFormat, const SimpleMarkdown::Run& run) {
        if (!run.bold && !run.italic && !run.code)
            return lineFormat;
        const int style = (run.bold ? 1 : 0) | (run.italic ? 2 : 0) | (run.code ? 4 : 0);
        const auto key = std::pair(&lineFormat, style);
        auto found = runFormats_.find(key);
        if (found == runFormats_.end())
            found = runFormats_.insert(key, styled(lineFormat, run));
        return *found;
    }

    QTextCharFormat body, h1, h2, h3, quote, tiny;
    qreal bulletWidth = 0;

private:
    static QTextCharFormat base(const QFont& font, const QColor& color) {
        QTextCharFormat format;
        format.setFont(font, QTextCharFormat::FontPropertiesAll);
        format.setForeground(color);
        return format;
    }
    QTextCharFormat styled(const QTextCharFormat& lineFormat, const SimpleMarkdown::Run& run) const {
        QTextCharFormat format = lineFormat;
        if (run.bold)
            format.setFontWeight(800);
        if (run.italic)
            format.setFontItalic(true);
        if (run.code) {
            format.setFontFamilies({QStringLiteral("monospace")});
            format.setForeground(colors_.pastelPeach);
            QColor fill = colors_.surfaceAlt;
            fill.setAlphaF(0.6F);
            format.setBackground(fill);
        }
        return format;
    }

    const AppColorsExtension& colors_;
    QHash<std::pair<const QTextCharFormat*, int>, QTextCharFormat> runFormats_;
};

class Builder {
public:
    // One edit block for the whole text: outside one, every insertion lays out its text block again,
    // which makes a long line of many runs quadratic.
    Builder(QTextDocument& document, const AppColorsExtension& colors, double scale)
        : cursor_(&document), formats_(colors, scale) {
        cursor_.beginEditBlock();
    }
    ~Builder() { cursor_.endEditBlock(); }
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    void add(const SimpleMarkdown::Block& block) {
        using enum SimpleMarkdown::BlockType;
        switch (block.type) {
            case paragraph:
                line(block.lines.value(0), formats_.body);
                break;
            case h1:
                line(block.lines.value(0), formats_.h1);
                break;
            case h2:
                line(block.lines.value(0), formats_.h2);
                break;
            case h3:
                line(block.lines.value(0), formats_.h3);
                break;
            case quote: {
                QTextBlockFormat format = next(kQuotePadding);
                format.setLeftMargin(kQuoteLine + kQuoteInset);
                format.setBottomMargin(kQuotePadding);
                format.setProperty(kDecoration, quoteLine);
                start(format, formats_.quote);
                insertRuns(block.lines.value(0), formats_.quote);
                break;
            }
            case bulletList:
            case orderedList:
                list(block);
                break;
            case divider:
                spacer(kDividerHeight, dividerLine);
                break;
            case blank:
                spacer(kBlankHeight, none);
                break;
        }
    }

private:
    // The format of the next block, `extraTop` below the gap that separates blocks.
    QTextBlockFormat next(int extraTop = 0) const {
        QTextBlockFormat format;
        format.setTopMargin((first_ ? 0 : kBlockGap) + extraTop);
        return format;
    }
    void start(const QTextBlockFormat& format, const QTextCharFormat& chars) {
        if (first_) {
            cursor_.setBlockFormat(format);
            cursor_.setBlockCharFormat(chars);
        } else {
            cursor_.insertBlock(format, chars);
        }
        first_ = false;
    }
    void insertRuns(QStringView line, const QTextCharFormat& lineFormat) {
        for (const SimpleMarkdown::Run& run : SimpleMarkdown::parseInline(line))
            cursor_.insertText(run.text, formats_.of(lineFormat, run));
    }
    void line(QStringView text, const QTextCharFormat& chars) {
        start(next(), chars);
        insertRuns(text, chars);
    }
    void list(const SimpleMarkdown::Block& block) {
        const QTextCharFormat& chars = formats_.body;
        const bool ordered = block.type == SimpleMarkdown::BlockType::orderedList;
        const qreal markerWidth = ordered ? kNumberCell : formats_.bulletWidth;
        for (qsizetype i = 0; i < block.lines.size(); ++i) {
            QTextBlockFormat format = i == 0 ? next() : QTextBlockFormat();
            format.setBottomMargin(kListRowGap);
            format.setLeftMargin(markerWidth);
            format.setTextIndent(-markerWidth);
            format.setTabPositions({QTextOption::Tab(markerWidth, QTextOption::LeftTab)});
            start(format, chars);
            const QString marker = ordered ? QString::number(i + 1) + QLatin1Char('.') : QStringLiteral("•");
            cursor_.insertText(marker + QLatin1Char('\t'), chars);
            insertRuns(block.lines[i], chars);
        }
    }
    void spacer(int height, Decoration decoration) {
        QTextBlockFormat format = next();
        format.setLineHeight(height, QTextBlockFormat::FixedHeight);
        format.setProperty(kDecoration, decoration);
        start(format, formats_.tiny);
    }

    QTextCursor cursor_;
    Formats formats_;
    bool first_ = true;
};

}  // namespace

SimpleMarkdown::SimpleMarkdown(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    document_.setDocumentMargin(0);
    document_.setUndoRedoEnabled(false);
    rebuild();
}

void SimpleMarkdown::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    rebuild();
}

void SimpleMarkdown::rebuild() {
    document_.clear();
    {
        Builder builder(document_, AppColorsContext::colors(this), ui::themeOf(this).textScale);
        for (const Block& block : parseBlocks(text_))
            builder.add(block);
    }
    // Laid out when a width is known: at a width of one pixel every character would be a line.
    if (width() > 0)
        layOutAt(width());
    setAccessibleDescription(document_.toPlainText());
    updateGeometry();
    update();
}

// Setting a text width lays the whole document out again, even when the width is the same.
void SimpleMarkdown::layOutAt(int width) const {
    auto& document = const_cast<QTextDocument&>(document_);  // layout only; the width is set again on resize
    const int target = qMax(1, width);
    if (document.textWidth() != target)
        document.setTextWidth(target);
}

int SimpleMarkdown::heightForWidth(int width) const {
    layOutAt(width);
    return qCeil(document_.size().height());
}

QSize SimpleMarkdown::sizeHint() const {
    const int width = qMax(200, this->width());
    return {width, heightForWidth(width)};
}

void SimpleMarkdown::resizeEvent(QResizeEvent*) {
    layOutAt(width());
}

void SimpleMarkdown::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        rebuild();
}

void SimpleMarkdown::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    layOutAt(width());
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QAbstractTextDocumentLayout* layout = document_.documentLayout();
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        const int decoration = block.blockFormat().intProperty(kDecoration);
        if (decoration == none)
            continue;
        const QRectF box = layout->blockBoundingRect(block);
        if (box.bottom() < event->rect().top() || box.top() > event->rect().bottom())
            continue;
        const QTextBlockFormat format = block.blockFormat();
        if (decoration == quoteLine) {
            const qreal top = box.top() + format.topMargin() - kQuotePadding;
            const qreal bottom = box.bottom();
            painter.fillRect(QRectF(0, top, kQuoteLine, bottom - top), colors.pastelLavender);
        } else {
            const qreal middle = box.top() + format.topMargin() + kDividerHeight / 2.0;
            painter.fillRect(QRectF(0, middle, width(), 1), colors.border);
        }
    }
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = event->rect();
    painter.setClipRect(event->rect());
    layout->draw(&painter, context);
}

}  // namespace quillory
