#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTextDocument>
#include <QWidget>

namespace quillory {

// A work-log body shown formatted by its small line-based mark-up: headings ("# ", "## ", "### "), bullet
// ("- ", "* ") and numbered ("1. ") lists, quotes ("> "), dividers ("---", "***") and, inside a line,
// bare switches for bold ("**"), italic ("*", "_") and code ("`"). It is one text document built with
// text formats (user text is never read as HTML) and does not scroll by itself.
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

    explicit SimpleMarkdown(const QString& text = {}, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    const QTextDocument* document() const { return &document_; }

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
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void layOutAt(int width) const;

    QString text_;
    QTextDocument document_;
};

}  // namespace quillory
