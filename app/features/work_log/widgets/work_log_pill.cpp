#include "app/features/work_log/widgets/work_log_pill.h"

#include "app/core/theme/app_typography.h"
#include "platform/ui/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace quillory {

WorkLogPill::WorkLogPill(const QString& text, ColorPick color, QWidget* parent, int weight)
    : QLabel(text, parent), color_(color) {
    setTextFormat(Qt::PlainText);
    QFont font = AppTypography::notionBodySmall().font(ui::themeOf(this).textScale);
    font.setWeight(static_cast<QFont::Weight>(weight));
    setFont(font);
    setContentsMargins(10, 3, 10, 3);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void WorkLogPill::paintEvent(QPaintEvent*) {
    const QColor color = AppColorsContext::colors(this).*color_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = color;
    fill.setAlphaF(0.18F);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.fillPath(pill, fill);
    painter.setPen(color);
    painter.setFont(font());
    painter.drawText(contentsRect(), Qt::AlignCenter, text());
}

}  // namespace quillory
