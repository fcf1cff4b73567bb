#pragma once

#include <QLayout>
#include <QList>

namespace quillory::ui {

// Lays chips (or any widgets) out in a row that wraps onto the next line when the width runs out, each
// line as tall as its tallest item. Its height follows its width (heightForWidth), so a card holding it
// grows as the chips wrap. Hidden widgets take no place.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int horizontalSpacing = 8, int verticalSpacing = 8);
    ~FlowLayout() override;

    int horizontalSpacing() const { return horizontalSpacing_; }
    int verticalSpacing() const { return verticalSpacing_; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    // Places the items within `rect` (only when `apply`); returns the height they take.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int horizontalSpacing_;
    int verticalSpacing_;
};

}  // namespace quillory::ui
