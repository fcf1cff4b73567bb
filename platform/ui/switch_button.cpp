#include "platform/ui/switch_button.h"

#include "platform/ui/theme.h"

#include <QPainter>

namespace quillory::ui {

namespace {

constexpr QSize kSize(44, 24);
constexpr int kSlideMs = 120;

}  // namespace

SwitchButton::SwitchButton(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kSize);
    slide_.setDuration(kSlideMs);
    connect(&slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        position_ = value.toDouble();
        update();
    });
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (!isVisible()) {
            position_ = on ? 1 : 0;
            update();
            return;
        }
        slide_.stop();
        slide_.setStartValue(position_);
        slide_.setEndValue(on ? 1.0 : 0.0);
        slide_.start();
    });
}

QSize SwitchButton::sizeHint() const {
    return kSize;
}

void SwitchButton::paintEvent(QPaintEvent*) {
    const Theme& theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    QColor off = theme.colors.border;
    QColor on = theme.colors.primary;
    if (!isEnabled()) {
        off.setAlphaF(0.4);
        on.setAlphaF(0.4);
    }
    const QColor fill = QColor::fromRgbF(off.redF() + (on.redF() - off.redF()) * position_,
                                         off.greenF() + (on.greenF() - off.greenF()) * position_,
                                         off.blueF() + (on.blueF() - off.blueF()) * position_,
                                         off.alphaF() + (on.alphaF() - off.alphaF()) * position_);
    painter.setPen(hasFocus() ? QPen(theme.colors.text, 1.5) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);

    const double thumb = track.height() - 6;
    const double x = track.left() + 3 + (track.width() - thumb - 6) * position_;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 3, thumb, thumb));
}

}  // namespace quillory::ui
