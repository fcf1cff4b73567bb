#pragma once

#include <QLabel>

namespace quillory {

// Plain text on one line (or up to a set number of wrapped lines), cut with "…" at the end of the last
// line when too long. Screen readers get the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return fullText_; }
    // More than one line wraps at words; the label is then as tall as the lines it shows.
    void setMaxLines(int lines);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString fullText_;
    int maxLines_ = 1;
};

}  // namespace quillory
