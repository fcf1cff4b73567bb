/*
 * A clickable summary row that paints a bold caption, a line of tinted pill chips and a chevron at
 * the right edge, and sends the router to its stored path on click. setChips stores the chips,
 * rebuilds the accessible description from them and schedules a repaint. paintEvent reads the
 * palette on every paint, so a theme change shows on the next repaint without resetting the chips.
 */
#include "app/features/dashboard/widgets/summary_strip.h"

#include "app/core/router/router_provider.h"
#include "app/core/theme/app_colors_extension.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/contrast.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QPainter>

namespace quillory {

namespace {

constexpr int kHeight = 52;
constexpr int kStripPadding = 14;
constexpr int kChipHeight = 26;
constexpr int kGap = 8;

}  // namespace

SummaryStrip::SummaryStrip(const QString& caption, QString path, QWidget* parent)
    : QAbstractButton(parent), path_(std::move(path)) {
    setText(caption);
    setAccessibleName(caption);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Each click looks the router up in the app-wide provider container and sends it to path_, so
    // the target is whatever path_ holds when the click happens.
    connect(this, &QAbstractButton::clicked, this,
            [this] { state::ProviderScope::container().read(routerProvider)->go(path_); });
}

void SummaryStrip::setChips(QList<SummaryChip> chips) {
    chips_ = std::move(chips);
    QStringList parts;
    for (const SummaryChip& chip : chips_)
        parts.append(QStringLiteral("%1 %2").arg(chip.label).arg(chip.value));
    // Screen readers get the chips as "label value" pairs joined by commas; chips 수업 3 and 기록 1
    // give "수업 3, 기록 1".
    setAccessibleDescription(parts.join(QStringLiteral(", ")));
    update();
}

QSize SummaryStrip::sizeHint() const {
    // Only the width is a real hint; the Expanding policy lets layouts stretch it, and the height
    // is fixed at kHeight.
    return {320, kHeight};
}

void SummaryStrip::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The border turns to the accent colour while focused, the only visible sign of keyboard focus
    // on this painted button.
    painter.setPen(QPen(hasFocus() ? colors.accent : colors.border, 1));
    painter.setBrush(colors.surface);
    // The half-pixel inset keeps the 1px stroke inside the widget instead of half of it being
    // clipped at the edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    int x = kStripPadding;
    painter.setFont(bold);
    painter.setPen(colors.textPrimary);
    const int captionWidth = boldMetrics.horizontalAdvance(text());
    painter.drawText(QRect(x, 0, captionWidth, height()), Qt::AlignVCenter, text());
    x += captionWidth + kGap * 2;

    // Chips are centred vertically: (52 - 26) / 2 = 13px from the top.
    const int chipTop = (height() - kChipHeight) / 2;
    for (const SummaryChip& chip : chips_) {
        const QColor color = colors.*chip.color;
        const QString value = QString::number(chip.value);
        const int labelWidth = fontMetrics().horizontalAdvance(chip.label);
        // The pill is 10px padding, the label, a 4px gap, the bold value and 10px padding; a 30px
        // label and an 8px value give 62px.
        const int width = 10 + labelWidth + 4 + boldMetrics.horizontalAdvance(value) + 10;
        QColor fill = color;
        fill.setAlphaF(0.2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(x, chipTop, width, kChipHeight), kChipHeight / 2.0, kChipHeight / 2.0);
        painter.setFont(font());
        painter.setPen(colors.textPrimary);
        painter.drawText(QRect(x + 10, chipTop, labelWidth, kChipHeight), Qt::AlignVCenter, chip.label);
        painter.setFont(bold);
        // The value's colour is chosen to stay readable on the chip colour at 20% alpha over the
        // current theme.
        painter.setPen(ui::readableOnTint(color, fill.alphaF(), ui::themeOf(this)));
        painter.drawText(QRect(x + 10 + labelWidth + 4, chipTop, width, kChipHeight), Qt::AlignVCenter,
                         value);
        x += width + kGap;
    }

    painter.setFont(ui::iconFont(20));
    painter.setPen(colors.textSecondary);
    painter.drawText(QRect(width() - kStripPadding - 20, 0, 20, height()), Qt::AlignCenter,
                     QString(QChar(ui::icons::chevronRight)));
}

}  // namespace quillory
