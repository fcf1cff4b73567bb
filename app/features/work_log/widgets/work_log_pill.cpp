/*
 * Draws a short caption as a fully rounded pill, tinted with one colour of the colour set. It
 * stores only which member of the colour set to use and reads the colour itself when painting, so
 * the pill follows the current theme.
 */
#include "app/features/work_log/widgets/work_log_pill.h"

#include "app/core/theme/app_typography.h"
#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
#include "platform/ui/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace quillory {
namespace {

constexpr double kFillOpacity = 0.18;

}  // namespace

WorkLogPill::WorkLogPill(const QString& text, ColorPick color, QWidget* parent, int weight)
    : QLabel(text, parent), color_(color) {
    setTextFormat(Qt::PlainText);
    // The font scales with the theme's text scale when the pill is made; later scale changes do
    // not reach an existing pill.
    QFont font = AppTypography::notionBodySmall().font(ui::themeOf(this).textScale);
    font.setWeight(static_cast<QFont::Weight>(weight));
    setFont(font);
    // These margins become the pill's padding, because QLabel's size hint includes the contents
    // margins and the text is drawn into contentsRect().
    setContentsMargins(10, 3, 10, 3);
    // Fixed size keeps the pill at its text's width, so a layout does not stretch it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void WorkLogPill::paintEvent(QPaintEvent*) {
    // Applies the stored pointer-to-member to the current colour set, which is how the colour is
    // picked when painted.
    const QColor color = AppColorsContext::colors(this).*color_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    // A radius of half the height turns both ends into semicircles.
    pill.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.fillPath(pill, ui::withAlpha(color, kFillOpacity));
    // The text keeps the pill's hue but is adjusted to stay readable on that colour laid at 18 %
    // over the theme.
    painter.setPen(ui::readableOnTint(color, kFillOpacity, ui::themeOf(this)));
    painter.setFont(font());
    painter.drawText(contentsRect(), Qt::AlignCenter, text());
}

}  // namespace quillory
