/*
 * Paints one grid cell straight onto the grid's painter, without a widget per cell: background,
 * borders and then the mark's symbol. The background is the paper tint when papers are in, else
 * today's tint. Either is composited over the surface, so the symbol's ink is chosen against the
 * colour actually shown.
 */
#include "app/features/attendance/widgets/attendance_cell.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/attendance/utils/attendance_mark_style.h"
#include "app/features/attendance/utils/proof_papers.h"
#include "platform/ui/contrast.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace quillory {

namespace {

constexpr double kTodayTintOpacity = 0.15;
constexpr double kSymbolPixelSize = 18;
constexpr double kBorderWidth = 1;
constexpr double kWeekStartBorderWidth = 2;

QColor todayTint(const AppColorsExtension& colors) {
    QColor tint = colors.pastelPink;
    tint.setAlphaF(kTodayTintOpacity);
    return tint;
}

void paintSymbol(QPainter& painter, const QRectF& rect, AttendanceMark mark, const QColor& backdrop) {
    const QFont font = markSymbolFont(kSymbolPixelSize);
    const QString symbol = markSymbol(mark);
    const QFontMetricsF metrics(font);
    // One line at line height 1.0, scaled down (never up) to fit the cell.
    const QSizeF natural(metrics.horizontalAdvance(symbol), kSymbolPixelSize);
    // The smallest of 1 and the two fit ratios; e.g. a symbol 36 pixels wide in a 24-pixel cell
    // draws at 24/36 ≈ 0.67.
    const double scale = std::min({1.0, rect.width() / natural.width(), rect.height() / natural.height()});
    painter.save();
    painter.setClipRect(rect);
    // Translating to the centre before scaling makes the symbol shrink around the cell's centre,
    // which is why the box below is centred on the origin.
    painter.translate(rect.center());
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(markInk(mark, backdrop));
    // The box is the font's full line height, so AlignCenter centres the symbol vertically within
    // it.
    const QRectF box(-natural.width() / 2, -metrics.height() / 2, natural.width(), metrics.height());
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, symbol);
    painter.restore();
}

}  // namespace

void AttendanceCell::paint(QPainter& painter, const QRectF& rect, const AppColorsExtension& colors) const {
    // The grid lies on the surface colour.
    QColor backdrop = colors.surface;
    // Papers win over today: a today cell with papers in shows the paper tint.
    if (const std::optional<QColor> papers = docSubmittedBgColor(mark, docs))
        backdrop = ui::composite(*papers, colors.surface);
    else if (isToday)
        backdrop = ui::composite(todayTint(colors), colors.surface);
    // The plain surface is not filled again because the grid has already filled the exposed area
    // with it.
    if (backdrop != colors.surface)
        painter.fillRect(rect, backdrop);

    // Each cell draws only its right and bottom edges, so the line between two neighbours is drawn
    // once.
    painter.fillRect(QRectF(rect.right() - kBorderWidth, rect.top(), kBorderWidth, rect.height()),
                     colors.border);
    painter.fillRect(QRectF(rect.left(), rect.bottom() - kBorderWidth, rect.width(), kBorderWidth),
                     colors.border);
    // The week-start line lies inside this cell's left edge and comes after the fill, so the tint
    // does not cover it.
    if (startsWeek)
        painter.fillRect(QRectF(rect.left(), rect.top(), kWeekStartBorderWidth, rect.height()),
                         colors.border);

    // The ink is picked against backdrop, the composited colour, not against the raw tint.
    if (mark)
        paintSymbol(painter, rect, *mark, backdrop);
}

}  // namespace quillory
