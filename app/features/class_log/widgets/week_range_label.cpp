/*
 * Draws a rounded pill with the full or the short week label, chosen by whether the full text fits
 * the current width inside the side padding. The setters store their value, then refresh the
 * accessible name and repaint, and setLabels and setDense also refresh the size hint. A resize
 * refreshes the name too, so the name follows the text shownText picks. paintEvent takes that text
 * and elides it only if even the short label does not fit.
 */
#include "app/features/class_log/widgets/week_range_label.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/app_typography.h"
#include "platform/ui/theme.h"

#include <QFontMetrics>
#include <QPainter>

namespace quillory {

WeekRangeLabel::WeekRangeLabel(QWidget* parent) : QWidget(parent) {
    // The height stays fixed at the size hint: the font's line height plus 16 px.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMaximumWidth(kMaxWidth);
}

void WeekRangeLabel::setLabels(const QString& fullLabel, const QString& shortLabel) {
    full_ = fullLabel;
    short_ = shortLabel;
    updateGeometry();
    updateName();
    update();
}

void WeekRangeLabel::setForceShort(bool forceShort) {
    forceShort_ = forceShort;
    updateName();
    update();
}

void WeekRangeLabel::setDense(bool dense) {
    dense_ = dense;
    updateGeometry();
    updateName();
    update();
}

QFont WeekRangeLabel::labelFont() const {
    return AppTypography::bodyLarge().font(ui::themeOf(this).textScale);
}

QString WeekRangeLabel::shownText() const {
    if (forceShort_)
        return short_;
    // For example, a 200 px wide pill that is not dense leaves 200 - 2 × 16 = 168 px, so a full
    // label 170 px wide gives way to the short one.
    const int available = width() - 2 * sidePadding();
    // The short label is returned even when it is also too wide; paintEvent then elides it.
    return QFontMetrics(labelFont()).horizontalAdvance(full_) > available ? short_ : full_;
}

void WeekRangeLabel::updateName() {
    setAccessibleName(shownText());
}

QSize WeekRangeLabel::sizeHint() const {
    const QFontMetrics metrics(labelFont());
    const QString text = forceShort_ ? short_ : full_;
    // The preferred width is the label short is forced to, or else the full one, plus padding on
    // both sides and 2 px, capped at kMaxWidth.
    return {std::min(kMaxWidth, metrics.horizontalAdvance(text) + 2 * sidePadding() + 2),
            metrics.height() + 16};
}

QSize WeekRangeLabel::minimumSizeHint() const {
    const QFontMetrics metrics(labelFont());
    // The minimum allows only half the short label's width, so layouts may shrink the pill below
    // the short text. For example, an 80 px short label, not dense, gives 40 + 32 = 72 px.
    return {std::min(kMaxWidth, metrics.horizontalAdvance(short_) / 2 + 2 * sidePadding()),
            metrics.height() + 16};
}

void WeekRangeLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateName();
}

void WeekRangeLabel::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px border on pixel centres inside the widget, and a radius
    // of half the height rounds both ends fully.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(colors.border, 1));
    painter.setBrush(colors.surface);
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    const QFont font = labelFont();
    painter.setFont(font);
    painter.setPen(colors.textPrimary);
    const QRect inner = rect().adjusted(sidePadding(), 0, -sidePadding(), 0);
    // Eliding against the padded inner width keeps the text off the rounded ends.
    painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine,
                     QFontMetrics(font).elidedText(shownText(), Qt::ElideRight, inner.width()));
}

}  // namespace quillory
