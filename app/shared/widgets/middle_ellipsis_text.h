#pragma once

#include "platform/ui/theme.h"

#include <QWidget>

#include <optional>

namespace quillory {

// One line of text that, when too wide, keeps its beginning and end with "…" in the middle.
// Screen readers always get the full text.
class MiddleEllipsisText : public QWidget {
    Q_OBJECT
public:
    explicit MiddleEllipsisText(const QString& text, std::optional<ui::TextStyle> style = {},
                                QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    // The text as drawn at the current width.
    QString shownText() const;
    void setColor(std::optional<QColor> color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font() const;

    QString text_;
    std::optional<ui::TextStyle> style_;
    std::optional<QColor> color_;
};

}  // namespace quillory
