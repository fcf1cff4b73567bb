#pragma once

#include <QAbstractButton>

namespace quillory {

namespace ui {
class Spinner;
}

// The full-width "Google로 로그인" button: Google's four-colour G beside the label on a white surface.
// While busy a blue spinner stands in place of the G and clicks do nothing.
class GoogleSignInButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit GoogleSignInButton(QWidget* parent = nullptr);

    void setBusy(bool busy);
    bool isBusy() const { return busy_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QRect markRect() const;
    QFont labelFont() const;

    bool busy_ = false;
    ui::Spinner* spinner_;
};

// Paints Google's "G" (four closed paths on a 48 × 48 grid) into `target`.
void paintGoogleG(QPainter& painter, const QRectF& target);

}  // namespace quillory
