#include "platform/ui/chip.h"

#include "platform/ui/theme.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace quillory::ui {
namespace {

constexpr int kPaddingX = 12;
constexpr int kPaddingY = 8;

}  // namespace

Chip::Chip(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setAccessibleName(text);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Chip::sizeHint() const {
    const Theme& theme = themeOf(this);
    const QFontMetrics metrics(theme.font(TextRole::Caption));
    const double s = theme.textScale;
    return {metrics.horizontalAdvance(text()) + qRound(2 * kPaddingX * s),
            metrics.height() + qRound(2 * kPaddingY * s)};
}

void Chip::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        updateGeometry();
}

void Chip::paintEvent(QPaintEvent*) {
    const Theme& theme = themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = isChecked() ? theme.colors.primary : theme.colors.surfaceAlt;
    if (underMouse() && isEnabled())
        fill = theme.dark ? fill.lighter(115) : fill.darker(104);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.fillPath(pill, fill);
    if (showsFocusRing(this)) {
        painter.setPen(QPen(theme.colors.primary, 1.5));
        painter.drawPath(pill);
    }
    painter.setFont(theme.font(TextRole::Caption));
    QColor textColor = isChecked() ? theme.colors.onPrimary : theme.colors.text;
    if (!isEnabled())
        textColor = theme.colors.textTertiary;
    painter.setPen(textColor);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace quillory::ui
