/*
 * Paints a checkable on/off switch whose look follows position_, a value from 0 (off) to 1 (on).
 * Toggling while visible runs a 120 ms animation from the current position to the new end, and
 * each step stores the value and repaints. Toggling while hidden sets the end position at once.
 * The paint mixes the track, outline and thumb colours by that value and slides the thumb across.
 */
#include "platform/ui/switch_button.h"

#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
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
        // Starting from position_ rather than from 0 or 1 lets a toggle made mid-slide turn back
        // from wherever the thumb is.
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
    // Off: an outlined track on the card with the thumb in the outline's colour, both standing out from
    // the card (or the page); on: the track filled with the primary colour and the thumb in its ink.
    QColor outline = theme.colors.border;
    for (const QColor& under : {theme.colors.surface, theme.colors.background})
        outline = readableOn(outline, under, kLargeTextContrast);
    QColor offFill = theme.colors.surface;
    QColor on = theme.colors.primary;
    QColor offThumb = outline;
    QColor onThumb = theme.colors.onPrimary;
    if (!isEnabled()) {
        for (QColor* faded : {&outline, &offFill, &on, &offThumb, &onThumb})
            faded->setAlphaF(0.4);
    }
    const QColor fill = mixColours(offFill, on, position_);
    const double ring = hasFocus() ? 2 : 1.5;
    painter.setPen(QPen(hasFocus() ? theme.colors.text : mixColours(outline, on, position_), ring));
    painter.setBrush(fill);
    // The path is half the pen width inside the track, so the stroke, which is centred on the
    // path, stays within the track.
    const QRectF inset = track.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2);
    painter.drawRoundedRect(inset, inset.height() / 2, inset.height() / 2);

    // In the 42 × 22 track the thumb is 14 px across, and its left edge runs from x 5 (off) to x
    // 25 (on), leaving 4 px to either end.
    const double thumb = track.height() - 8;
    const double x = track.left() + 4 + (track.width() - thumb - 8) * position_;
    painter.setPen(Qt::NoPen);
    painter.setBrush(mixColours(offThumb, onThumb, position_));
    painter.drawEllipse(QRectF(x, track.top() + 4, thumb, thumb));
}

}  // namespace quillory::ui
