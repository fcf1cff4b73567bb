#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTextLayout>
#include <QWidget>

#include <memory>
#include <vector>

namespace quillory {

// A work-log body shown formatted by its small line-based mark-up: headings ("# ", "## ", "### "), bullet
// ("- ", "* ") and numbered ("1. ") lists, quotes ("> "), dividers ("---", "***") and, inside a line,
// bare switches for bold ("**"), italic ("*", "_") and code ("`"). One widget paints the whole text: a
// text layout per line of the mark-up, with the runs as format ranges (user text is never read as HTML).
// It does not scroll by itself and paints only the pieces a paint event exposes. The keyboard reaches it
// with Tab, and screen readers read its text (one line per piece, list markers included).
class SimpleMarkdown : public QWidget {
    Q_OBJECT
public:
    enum class BlockType { paragraph, h1, h2, h3, bulletList, orderedList, quote, divider, blank };
    struct Block {
        BlockType type;
        QStringList lines;  // one for text blocks, one per item for lists, none for dividers and blanks
        friend bool operator==(const Block&, const Block&) = default;
    };
    struct Run {
        QString text;
        bool bold = false;
        bool italic = false;
        bool code = false;
        friend bool operator==(const Run&, const Run&) = default;
    };
    // One box of the view, top to bottom: the text of a heading, paragraph or quote, one list item with its
    // marker, or a divider or blank.
    struct Piece {
        BlockType kind = BlockType::paragraph;
        std::unique_ptr<QTextLayout> text;  // none for dividers and blanks
        QColor color;                       // of the text outside styled runs
        int gapAbove = 0;                   // from the box above
        int padding = 0;                    // above and below the text
        int fixedHeight = 0;                // dividers and blanks
        qreal inset = 0;                    // left edge of the text
        int markerLength = 0;               // the text's first characters that are a list item's marker, laid
                                            // out left of the inset, beside the item's first line
        // Laid out for the current width.
        int top = 0;
        int height = 0;
    };

    explicit SimpleMarkdown(const QString& text = {}, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    // What the view shows, for reading it back; laid out for the width last asked for.
    const std::vector<Piece>& pieces() const { return pieces_; }
    // The shown text as a reader hears it, and where its characters are drawn at the current width.
    QString plainText() const { return plain_; }
    QRect characterRect(int offset) const;
    // The character drawn at a point, or -1.
    int offsetAt(QPoint point) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    // The body as one line without marks, for a list tile.
    static QString plainPreview(QStringView text);
    static QList<Block> parseBlocks(QStringView text);
    // A line's runs; the marks themselves are never part of them.
    static QList<Run> parseInline(QStringView line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void layOutAt(int width) const;

    QString text_;
    QString plain_;
    // Laid out lazily: the width they were last laid out for, -1 when not yet.
    mutable std::vector<Piece> pieces_;
    mutable int laidOutWidth_ = -1;
    mutable int height_ = 0;
};

}  // namespace quillory
