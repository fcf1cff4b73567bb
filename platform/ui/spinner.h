#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace quillory::ui {

// A small turning arc that says "working": in busy buttons and in place of content that is loading.
// Its accessible name is "불러오는 중" unless the owner names it.
class Spinner : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(int diameter = 20, QWidget* parent = nullptr);

    // The arc's colour; the theme's primary colour when none is set.
    void setColor(std::optional<QColor> color);
    QSize sizeHint() const override;

protected:
    // The colour the arc is drawn in, asked at every paint.
    virtual QColor arcColor() const;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int diameter_;
    int angle_ = 0;
    std::optional<QColor> color_;
    QTimer timer_;
};

}  // namespace quillory::ui
