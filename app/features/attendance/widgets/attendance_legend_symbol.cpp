/*
 * Draws one attendance mark's symbol as a fixed-size widget. The font, the size hint and the
 * painting all go through symbolFont, so the measured size always matches what is drawn. The ink
 * comes from markInk, given the mark and the page background.
 */
#include "app/features/attendance/widgets/attendance_legend_symbol.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/attendance/utils/attendance_mark_style.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QPainter>

namespace quillory {

AttendanceLegendSymbol::AttendanceLegendSymbol(AttendanceMark mark, QWidget* parent)
    : QWidget(parent), mark_(mark) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont AttendanceLegendSymbol::symbolFont() const {
    // The theme's own family stays first, so its glyphs win, and the mark symbol families follow
    // as fallbacks.
    QFont font = ui::themeOf(this).font(ui::TextRole::LabelStrong);
    font.setFamilies(QStringList{font.family()} + markSymbolFamilies());
    return font;
}

QSize AttendanceLegendSymbol::sizeHint() const {
    const QFontMetrics metrics(symbolFont());
    // The width is the symbol's advance and the height is the font's full line height, so glyphs
    // with different ascents still share one row height.
    return {metrics.horizontalAdvance(markSymbol(mark_)), metrics.height()};
}

void AttendanceLegendSymbol::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(symbolFont());
    painter.setPen(markInk(mark_, AppColorsContext::colors(this).background));
    painter.drawText(rect(), Qt::AlignCenter, markSymbol(mark_));
}

void AttendanceLegendSymbol::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A theme's text scale changes the style's size.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        updateGeometry();
}

}  // namespace quillory
