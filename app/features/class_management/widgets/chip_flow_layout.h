#pragma once

#include <QLayout>
#include <QList>

namespace quillory {

// Lays its widgets out left to right, wrapping onto new lines, `spacing` apart in both directions; on
// each line the widgets sit at the line's top, centre or bottom.
class ChipFlowLayout : public QLayout {
public:
    enum class Across { top, centre, bottom };

    explicit ChipFlowLayout(QWidget* parent, int spacing, Across across = Across::top);
    ~ChipFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> items_;
    Across across_;
};

}  // namespace quillory
