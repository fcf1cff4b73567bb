#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

namespace quillory {

// A button of the title bar, 46 x 32: an icon that gets a hover background (red with a white icon for
// the close button) over 120 ms. Its tooltip is its accessible name.
class WindowButton : public QAbstractButton {
    Q_OBJECT
public:
    WindowButton(char16_t icon, int iconSize, const QString& tooltip, bool closeStyle,
                 QWidget* parent = nullptr);
    void setIcon(char16_t icon, int iconSize, const QString& tooltip);
    QSize sizeHint() const override { return {46, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void animateHover(double target);

    char16_t icon_;
    int iconSize_;
    bool closeStyle_;
    double hover_ = 0;
    QVariantAnimation hoverAnimation_;
};

}  // namespace quillory
