#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

namespace quillory::ui {

// An on/off switch: a rounded track with a thumb that slides to the right when on. Checkable; the owner
// names it for screen readers (the label beside it).
class SwitchButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SwitchButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation slide_;
    double position_ = 0;  // 0 off … 1 on
};

}  // namespace quillory::ui
