#pragma once

#include <QAbstractButton>

namespace quillory::ui {

// A pill-shaped, checkable label: the theme's alternate surface, the accent colour when selected.
// Its accessible name is its text.
class Chip : public QAbstractButton {
    Q_OBJECT
public:
    explicit Chip(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace quillory::ui
