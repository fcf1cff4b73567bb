/*
 * Paints the parts of the class-log week grids: day headers, whole-day status blocks, lesson and
 * event cells, and specialist cells. Each public painter reads the colour set from the view,
 * insets the rectangle by a side margin, fills a rounded or partly rounded shape, then places text
 * by the room left, dropping lines that do not fit. Text colours are checked against a backdrop
 * made by compositing the cell's translucent fill over the page background, so they stay readable
 * in either theme. Specialist cells reuse paintWeekCell for the added-row placeholder and
 * otherwise follow the line counts from specialistCellLayout.
 */
#include "app/features/class_log/widgets/week_grid_painting.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/subject_colors.h"
#include "app/features/class_log/utils/text_lines.h"
#include "platform/intl/korean_date_format.h"
#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <optional>

namespace quillory {

namespace {

// Corner radius shared by status blocks, lesson cells and specialist cells.
constexpr double kCellRadius = 12;
// Today's day header: the accent at this opacity under its letter in the accent.
constexpr double kTodayTint = 0.12;
// Horizontal inset on each side of every block and cell, which leaves a gap between neighbouring
// day columns.
constexpr double kSideMargin = 2;
// Fixed opaque ink for the specialist badge letter, drawn on the accent in both themes.
const QColor kDarkOnPastel(0xFF202124);

// Starts from the view's font so the family follows the widget; the pixel size is rounded to a
// whole pixel.
QFont pixelFont(const QWidget* view, double pixels, int weight = QFont::Normal) {
    QFont font = view->font();
    font.setPixelSize(qRound(pixels));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

// A rectangle with separate top and bottom corner radii, so a block of cells reads as one shape.
QPainterPath cellShape(const QRectF& rect, double top, double bottom) {
    // Each straight edge stops `top` or `bottom` short of its corner, and a quadratic curve with
    // its control point at the corner rounds it. A radius of 0 collapses the curve into a square
    // corner.
    QPainterPath path;
    path.moveTo(rect.left() + top, rect.top());
    path.lineTo(rect.right() - top, rect.top());
    path.quadTo(rect.topRight(), QPointF(rect.right(), rect.top() + top));
    path.lineTo(rect.right(), rect.bottom() - bottom);
    path.quadTo(rect.bottomRight(), QPointF(rect.right() - bottom, rect.bottom()));
    path.lineTo(rect.left() + bottom, rect.bottom());
    path.quadTo(rect.bottomLeft(), QPointF(rect.left(), rect.bottom() - bottom));
    path.lineTo(rect.left(), rect.top() + top);
    path.quadTo(rect.topLeft(), QPointF(rect.left() + top, rect.top()));
    path.closeSubpath();
    return path;
}

// Draws `text` in at most `maxLines` lines of the area's width that fit its height, the last one elided;
// returns the height used.
double drawLines(QPainter& painter, const QString& text, const QFont& font, const QColor& color,
                 const QRectF& area, int maxLines, double lineFactor) {
    // lineFactor spaces lines wider than the font's own height; for example, 1.25 on a 16 px font
    // gives 20 px lines.
    const double lineHeight = QFontMetricsF(font).height() * lineFactor;
    // The extra half pixel lets an area just short of a whole number of lines still take them. A
    // 39.6 px area with 20 px lines gives 40.1 / 20, which truncates to 2 lines.
    const int fitting = static_cast<int>((area.height() + 0.5) / lineHeight);
    const QStringList lines = layOutTextLines(text, font, painter.device(), area.width(),
                                              std::min(maxLines, fitting), TextOverflow::elide);
    painter.setFont(font);
    painter.setPen(color);
    double y = area.top();
    for (const QString& line : lines) {
        painter.drawText(QRectF(area.left(), y, area.width(), lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += lineHeight;
    }
    // The height used is the number of drawn lines times lineHeight, and 0 when nothing was laid
    // out.
    return y - area.top();
}

void drawElided(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                const QColor& color, Qt::Alignment alignment) {
    painter.setFont(font);
    painter.setPen(color);
    // Single line only; anything wider than the rectangle ends in an ellipsis rather than
    // wrapping.
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, alignment | Qt::TextSingleLine, shown);
}

// A quieter line of a cell in `ink` faded to `opacity`, then made just dark (or light) enough to be read
// on the cell's opaque `backdrop`.
QColor quieterInk(const QColor& ink, double opacity, const QColor& backdrop) {
    // Compositing the faded ink over the backdrop gives an opaque colour that readableOn can
    // judge. For example, 0.72 opacity softens the ink, and readableOn then darkens or lightens it
    // only as far as legibility needs.
    return ui::readableOn(ui::composite(ui::withAlpha(ink, opacity), backdrop), backdrop);
}

bool unitNeedsTwoLines(const QString& unit, const QFont& font, double width) {
    // Compares the unit's width on a single line with the cell's inner width.
    return QFontMetricsF(font).horizontalAdvance(unit) > width;
}

void paintLessonContent(QPainter& painter, const QRectF& inner, const WeekGridCell& cell,
                        const QColor& foreground, const QColor& backdrop, const QWidget* view) {
    const QFont subjectFont = pixelFont(view, 15, QFont::Bold);
    const double h = inner.height();
    const double w = inner.width();
    // Below 25 px high or 44 px wide, only the subject is drawn. It is top-aligned when the height
    // is enough and centred in a short cell.
    if (h < 25 || w < 44) {
        drawElided(painter, inner, cell.subject, subjectFont, foreground,
                   h >= 25 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
        return;
    }
    const QFont unitFont = pixelFont(view, 13, QFont::DemiBold);
    const QFont activityFont = pixelFont(view, 12);
    // rest is the height after a 25 px allowance for the subject. A unit line costs 16.5 px plus
    // one 4 px gap, so the thresholds 37 and 20.5 match the costs and rest never goes negative. At
    // h = 70 with a long unit, rest is 45, giving 2 lines and leaving 8, so the activity is
    // hidden. At h = 80 with a short unit, rest is 55, giving 1 line and leaving 34.5, so the
    // activity is shown.
    double rest = h - 25;
    int unitLines = 0;
    if (!cell.unit.isEmpty()) {
        if (unitNeedsTwoLines(cell.unit, unitFont, w) && rest >= 37)
            unitLines = 2;
        else if (rest >= 20.5)
            unitLines = 1;
    }
    if (unitLines > 0)
        rest -= 16.5 * unitLines + 4;
    // The activity needs at least 19 px left after the unit's share.
    const bool showActivity = !cell.activity.isEmpty() && rest >= 19;

    // Actual positions use the subject font's height, not the 25 px allowance. drawLines then
    // limits the unit and activity to whatever height remains below.
    const double subjectHeight = QFontMetricsF(subjectFont).height();
    drawElided(painter, QRectF(inner.left(), inner.top(), w, subjectHeight), cell.subject, subjectFont,
               foreground, Qt::AlignLeft | Qt::AlignVCenter);
    double y = inner.top() + subjectHeight;
    if (unitLines > 0) {
        y += 4;
        // The unit keeps more of the ink (0.88) than the activity (0.72), so it reads as the
        // stronger line.
        y += drawLines(painter, cell.unit, unitFont, quieterInk(foreground, 0.88, backdrop),
                       QRectF(inner.left(), y, w, inner.bottom() - y), unitLines, 1.25);
    }
    if (showActivity) {
        y += 3;
        // At most four activity lines, fewer if the remaining height fits fewer.
        drawLines(painter, cell.activity, activityFont, quieterInk(foreground, 0.72, backdrop),
                  QRectF(inner.left(), y, w, inner.bottom() - y), 4, 1.3);
    }
}

// Event cells stack the subject, an optional event title in the accent, and a small unit line.
// Only the unit depends on the cell's height.
void paintEventContent(QPainter& painter, const QRectF& inner, const WeekGridCell& cell,
                       const QColor& foreground, const QColor& accent, const QColor& backdrop,
                       const QWidget* view) {
    const QFont subjectFont = pixelFont(view, 14, QFont::Bold);
    double y = inner.top();
    // The subject line is given 1.2 times its font height, which spaces it from the title beneath.
    const double subjectHeight = QFontMetricsF(subjectFont).height() * 1.2;
    drawElided(painter, QRectF(inner.left(), y, inner.width(), subjectHeight), cell.subject, subjectFont,
               foreground, Qt::AlignLeft | Qt::AlignVCenter);
    y += subjectHeight;
    if (!cell.eventTitle.isEmpty()) {
        const QFont titleFont = pixelFont(view, 12, QFont::Bold);
        const double height = QFontMetricsF(titleFont).height();
        drawElided(painter, QRectF(inner.left(), y + 2, inner.width(), height), cell.eventTitle, titleFont,
                   ui::readableOn(accent, backdrop), Qt::AlignLeft | Qt::AlignVCenter);
        y += 2 + height;
    }
    // The unit appears only when the inner area is at least 50 px high.
    if (inner.height() >= 50 && !cell.unit.isEmpty()) {
        const QFont unitFont = pixelFont(view, 10);
        drawElided(painter, QRectF(inner.left(), y + 1, inner.width(), QFontMetricsF(unitFont).height()),
                   cell.unit, unitFont, quieterInk(foreground, 0.72, backdrop),
                   Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// A pill at the cell's top-right corner: the letter's width plus 8 px by its height plus 2 px, set
// 4 px in from the right and 2 px down from the top, drawn over any text.
void paintSpecialistMark(QPainter& painter, const QRectF& cellRect, const QColor& accent,
                         const QWidget* view) {
    const QFont font = pixelFont(view, 10, QFont::Bold);
    const QString mark = QStringLiteral("전");
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(mark) + 8, metrics.height() + 2);
    const QRectF badge(cellRect.right() - 4 - size.width(), cellRect.top() + 2, size.width(), size.height());
    painter.setPen(Qt::NoPen);
    // The accent at 0.9 opacity under fixed dark ink keeps the letter's contrast the same in both
    // themes.
    painter.setBrush(ui::withAlpha(accent, 0.9));
    painter.drawRoundedRect(badge, 8, 8);
    painter.setFont(font);
    painter.setPen(kDarkOnPastel);
    painter.drawText(badge, Qt::AlignCenter, mark);
}

// `tone` is made readable on the cell's opaque `backdrop`.
void paintCenteredNote(QPainter& painter, const QRectF& rect, const QString& text, const QColor& tone,
                       const QColor& backdrop, std::optional<char16_t> glyph, const QWidget* view) {
    const QColor color = ui::readableOn(tone, backdrop);
    const QRectF inner = rect.adjusted(4, 4, -4, -4);
    QFont font = pixelFont(view, 13);
    const QFontMetricsF metrics(font);
    // The glyph occupies 13 px plus a 2 px gap (15 in all) and is shown only when the inner width
    // is at least 72 px.
    const bool withGlyph = glyph && inner.width() >= 72;
    const double width = metrics.horizontalAdvance(text) + (withGlyph ? 15 : 0);
    // Shrunk to fit rather than cut.
    if (width > inner.width() && inner.width() > 0)
        font.setPixelSize(std::max(6, static_cast<int>(13 * inner.width() / width)));
    const QFontMetricsF fitted(font);
    const double total = fitted.horizontalAdvance(text) + (withGlyph ? 15 : 0);
    // The glyph and text are centred together as one group.
    double x = inner.center().x() - total / 2;
    if (withGlyph) {
        painter.setFont(ui::iconFont(13));
        painter.setPen(color);
        painter.drawText(QRectF(x, inner.top(), 13, inner.height()), Qt::AlignCenter, QString(QChar(*glyph)));
        x += 15;
    }
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(x, inner.top(), total, inner.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace

// Today's header gets an accent outline over the faint accent tint; other days get surfaceAlt with
// no outline. Insetting by 0.6 keeps the 1.2 px pen inside the rectangle. The weekday letter and
// the date are centred vertically as one block.
void paintDayHeader(QPainter& painter, const QRectF& rect, const QDate& date, bool today,
                    const QWidget* view) {
    const AppColorsExtension& colors = AppColorsContext::colors(view);
    painter.setPen(today ? QPen(colors.accent, 1.2) : Qt::NoPen);
    painter.setBrush(today ? ui::withAlpha(colors.accent, kTodayTint) : colors.surfaceAlt);
    painter.drawRoundedRect(rect.adjusted(0.6, 0.6, -0.6, -0.6), 8, 8);
    const QFont letterFont = pixelFont(view, 15, QFont::Bold);
    const QFont dateFont = pixelFont(view, 12);
    const double letterHeight = QFontMetricsF(letterFont).height();
    const double dateHeight = QFontMetricsF(dateFont).height();
    const double top = rect.center().y() - (letterHeight + dateHeight) / 2;
    painter.setFont(letterFont);
    // The letter is made readable on the tinted accent, while the date stays in the secondary
    // colour on every day.
    painter.setPen(today ? ui::readableOnTint(colors.accent, kTodayTint, ui::themeOf(view))
                         : colors.textPrimary);
    painter.drawText(QRectF(rect.left(), top, rect.width(), letterHeight), Qt::AlignCenter,
                     intl::weekdayLetter(date.dayOfWeek()));
    // The date reads month/day without zero padding, such as 3/7, elided within a 2 px inset.
    drawElided(painter, QRectF(rect.left() + 2, top + letterHeight, rect.width() - 4, dateHeight),
               QStringLiteral("%1/%2").arg(date.month()).arg(date.day()), dateFont, colors.textSecondary,
               Qt::AlignCenter);
}

// A whole-day block: the colour at 0.15 opacity as fill and 0.4 as border, with the label in full
// colour, wrapped to at most two centred lines.
void paintStatusBlock(QPainter& painter, const QRectF& rect, const QString& label, const QColor& color,
                      const QWidget* view) {
    const QRectF block = rect.adjusted(kSideMargin, 0.5, -kSideMargin, -0.5);
    painter.setPen(QPen(ui::withAlpha(color, 0.4), 1));
    painter.setBrush(ui::withAlpha(color, 0.15));
    painter.drawRoundedRect(block, kCellRadius, kCellRadius);
    const QFont font = pixelFont(view, 15, QFont::Bold);
    painter.setFont(font);
    painter.setPen(color);
    const QRectF inner = block.adjusted(6, 6, -6, -6);
    const QFontMetricsF metrics(font);
    // The text box is two lines of the font, or the whole inner height if that is smaller.
    const double height = std::min(inner.height(), metrics.height() * 2);
    const QRectF textRect(inner.left(), inner.center().y() - height / 2, inner.width(), height);
    QString shown = label;
    // When wrapping would need more than that height, the label is elided to about two lines'
    // width less one average character. For a 100 px inner width that is 200 minus one character,
    // so the wrapped result fits in two lines.
    if (metrics.boundingRect(inner, Qt::TextWordWrap, label).height() > height)
        shown = metrics.elidedText(label, Qt::ElideRight, inner.width() * 2 - metrics.averageCharWidth());
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, shown);
}

// Cases are checked in order: cleared cells, then empty added rows, then subject-coloured lesson
// or event cells.
void paintWeekCell(QPainter& painter, const QRectF& rect, const WeekGridCell& cell, bool narrow,
                   const QWidget* view) {
    const AppColorsExtension& colors = AppColorsContext::colors(view);
    const QRectF box = rect.adjusted(kSideMargin, 0, -kSideMargin, 0);
    // A cleared period gets a bordered opaque surface with a centred note and icon.
    if (cell.kind == WeekCellKind::cleared) {
        painter.setPen(QPen(colors.border, 1));
        painter.setBrush(colors.surface);
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kCellRadius, kCellRadius);
        paintCenteredNote(painter, box, QStringLiteral("수업 안 함"), colors.textSecondary, colors.surface,
                          ui::icons::block, view);
        return;
    }
    if (cell.kind == WeekCellKind::adhocEmpty) {
        // The fill is half transparent, so the note's backdrop is that fill composited over the
        // page background.
        const QColor fill = ui::withAlpha(colors.surface, 0.5);
        painter.setPen(QPen(ui::withAlpha(colors.border, 0.5), 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kCellRadius, kCellRadius);
        paintCenteredNote(painter, box, QStringLiteral("추가"), colors.textTertiary,
                          ui::composite(fill, colors.background), ui::icons::add, view);
        return;
    }

    const SubjectColorSet subject = SubjectColors::of(view, cell.subject);
    QColor fill = colors.surface;
    // Recorded cells use the subject colour at 0.9 opacity and planned cells at 0.32; any other
    // fill leaves the opaque surface.
    if (cell.fill == WeekCellFill::recorded)
        fill = ui::withAlpha(subject.background, 0.9);
    else if (cell.fill == WeekCellFill::planned)
        fill = ui::withAlpha(subject.background, 0.32);
    // Corners are square where the cell joins the one above or below, so consecutive cells read as
    // one block.
    const QPainterPath shape =
        cellShape(box, cell.joinsUp ? 0 : kCellRadius, cell.joinsDown ? 0 : kCellRadius);
    painter.setPen(Qt::NoPen);
    painter.fillPath(shape, fill);
    // What the cell's texts are read against: its fill over the page.
    QColor backdrop = ui::composite(fill, colors.background);
    // Event periods add a faint accent tint over the shape, folded into the backdrop so text
    // colours account for it. They also get a 4 px accent stripe on the left, clipped to the shape
    // so it follows the rounded corners; save and restore undo the clip.
    if (cell.eventPeriod) {
        const QColor eventTint = ui::withAlpha(colors.accent, 0.08);
        backdrop = ui::composite(eventTint, backdrop);
        painter.fillPath(shape, eventTint);
        painter.save();
        painter.setClipPath(shape);
        painter.fillRect(QRectF(box.left(), box.top(), 4, box.height()), ui::withAlpha(colors.accent, 0.8));
        painter.restore();
    }

    // Padding is 6 by 4 for events, 4 by 4 for narrow columns, and 8 by 8 otherwise.
    const double side = cell.eventPeriod ? 6 : (narrow ? 4 : 8);
    const double vertical = cell.eventPeriod ? 4 : (narrow ? 4 : 8);
    const QRectF inner = box.adjusted(side, vertical, -side, -vertical);
    // In a joined block, the empty-period note appears only in its top cell.
    if (cell.subject.isEmpty()) {
        if (!cell.joinsUp)
            paintCenteredNote(painter, box, QStringLiteral("(빈 교시)"), colors.textTertiary, backdrop,
                              std::nullopt, view);
        return;
    }
    // Without showsContent the cell keeps its fill and event stripe but draws neither text nor the
    // specialist badge.
    if (!cell.showsContent)
        return;
    // Planned text is the faded primary ink rather than the subject colour. Event content ignores
    // this value and always receives the readable subject foreground.
    const QColor foreground = cell.plannedText ? quieterInk(colors.textPrimary, 0.72, backdrop)
                                               : ui::readableOn(subject.foreground, backdrop);
    // A block's texts use the height of its first cell only.
    if (cell.eventPeriod)
        paintEventContent(painter, inner, cell, ui::readableOn(subject.foreground, backdrop), colors.accent,
                          backdrop, view);
    else
        paintLessonContent(painter, inner, cell, foreground, backdrop, view);
    // The badge is drawn last, over the text, and is positioned on the padded box rather than the
    // inner area.
    if (cell.specialistMark)
        paintSpecialistMark(painter, box, colors.accent, view);
}

namespace {

// Three forms chosen by specialistCellLayout from the height and which texts exist: one line, two
// lines, or fixed-height lines that may include a unit and content.
void paintSpecialistContent(QPainter& painter, const QRectF& box, const SpecialistWeekCell& cell,
                            const QColor& subjectColor, const QColor& foreground, const QColor& backdrop,
                            const QWidget* view) {
    const SpecialistCellLayout layout =
        specialistCellLayout(box.height(), !cell.unit.isEmpty(), !cell.content.isEmpty());
    const QColor labelColor = quieterInk(foreground, 0.72, backdrop);
    const QFont labelFont = pixelFont(view, 12);
    // Middle elision keeps both the start and the end of a label.
    const auto middleElided = [](const QString& text, const QFont& font, double width) {
        return QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, width);
    };
    // The subject and class label share one bold line, middle-elided together.
    if (layout.form == SpecialistCellForm::oneLine) {
        const QRectF inner = box.adjusted(6, 0, -6, 0);
        const QFont font = pixelFont(view, 13, QFont::Bold);
        painter.setFont(font);
        painter.setPen(subjectColor);
        painter.drawText(
            inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            middleElided(cell.subject + QStringLiteral(" · ") + cell.classLabel, font, inner.width()));
        return;
    }
    if (layout.form == SpecialistCellForm::twoLines) {
        const QRectF inner = box.adjusted(6, 3, -6, -3);
        const QFont font = pixelFont(view, 13, QFont::Bold);
        const double subjectHeight = QFontMetricsF(font).height() * 1.25;
        const double labelHeight = QFontMetricsF(labelFont).height();
        // The subject line, at 1.25 times its font height, and the label are centred together
        // vertically.
        const double top = inner.center().y() - (subjectHeight + labelHeight) / 2;
        drawElided(painter, QRectF(inner.left(), top, inner.width(), subjectHeight), cell.subject, font,
                   subjectColor, Qt::AlignLeft | Qt::AlignVCenter);
        painter.setFont(labelFont);
        painter.setPen(labelColor);
        painter.drawText(QRectF(inner.left(), top + subjectHeight, inner.width(), labelHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         middleElided(cell.classLabel, labelFont, inner.width()));
        return;
    }
    using Lines = SpecialistCellLines;
    // Every line here has a fixed height from SpecialistCellLines; the layout only decides whether
    // the unit shows and how many content lines there are.
    const QRectF inner = box.adjusted(Lines::padding, Lines::padding, -Lines::padding, -Lines::padding);
    double y = inner.top();
    drawElided(painter, QRectF(inner.left(), y, inner.width(), Lines::subject), cell.subject,
               pixelFont(view, 16, QFont::Bold), subjectColor, Qt::AlignLeft | Qt::AlignVCenter);
    y += Lines::subject;
    painter.setFont(labelFont);
    painter.setPen(labelColor);
    painter.drawText(QRectF(inner.left(), y, inner.width(), Lines::classLabel),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     middleElided(cell.classLabel, labelFont, inner.width()));
    y += Lines::classLabel;
    if (layout.showsUnit) {
        y += Lines::gap;
        drawElided(painter, QRectF(inner.left(), y, inner.width(), Lines::unit), cell.unit,
                   pixelFont(view, 12, QFont::DemiBold), quieterInk(foreground, 0.88, backdrop),
                   Qt::AlignLeft | Qt::AlignVCenter);
        y += Lines::unit;
    }
    if (layout.contentLines > 0) {
        y += Lines::gap;
        // Lines as high as the layout counted them.
        const QFont contentFont = pixelFont(view, 12);
        // drawLines can still draw fewer than layout.contentLines if the height left below is
        // short.
        drawLines(painter, cell.content, contentFont, quieterInk(foreground, 0.72, backdrop),
                  QRectF(inner.left(), y, inner.width(), inner.bottom() - y), layout.contentLines,
                  Lines::content / QFontMetricsF(contentFont).height());
    }
}

}  // namespace

// Specialist cells: an empty added row reuses the lesson grid's placeholder by painting a default
// cell of that kind, so both grids show the same placeholder. An empty period gets a
// half-transparent surface. Any other cell is coloured by colorSubject, strong when recorded and
// faint when not.
void paintSpecialistWeekCell(QPainter& painter, const QRectF& rect, const SpecialistWeekCell& cell,
                             const QWidget* view) {
    const AppColorsExtension& colors = AppColorsContext::colors(view);
    if (cell.kind == SpecialistCellKind::adhocEmpty) {
        WeekGridCell adhoc;
        adhoc.kind = WeekCellKind::adhocEmpty;
        paintWeekCell(painter, rect, adhoc, false, view);
        return;
    }
    const QRectF box = rect.adjusted(kSideMargin, 0, -kSideMargin, 0);
    painter.setPen(Qt::NoPen);
    if (cell.kind == SpecialistCellKind::empty) {
        const QColor fill = ui::withAlpha(colors.surface, 0.5);
        painter.setBrush(fill);
        painter.drawRoundedRect(box, kCellRadius, kCellRadius);
        // The empty-period note is drawn only in cells at least 44 px wide.
        if (box.width() >= 44)
            paintCenteredNote(painter, box, QStringLiteral("(빈 교시)"), colors.textTertiary,
                              ui::composite(fill, colors.background), std::nullopt, view);
        return;
    }
    const SubjectColorSet set = SubjectColors::of(view, cell.colorSubject);
    const QColor fill = ui::withAlpha(set.background, cell.isRecorded() ? 0.9 : 0.32);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, kCellRadius, kCellRadius);
    const QColor backdrop = ui::composite(fill, colors.background);
    const QColor foreground = ui::readableOn(set.foreground, backdrop);
    // Unrecorded cells draw the subject in faded primary ink instead of the subject colour, which
    // sets them apart from recorded ones.
    const QColor subjectColor =
        cell.isRecorded() ? foreground : quieterInk(colors.textPrimary, 0.72, backdrop);
    painter.save();
    // Clipping to the box keeps middle-elided or wrapped text from spilling past the rounded cell;
    // restore lifts the clip for the next cell.
    painter.setClipRect(box);
    paintSpecialistContent(painter, box, cell, subjectColor, foreground, backdrop, view);
    painter.restore();
}

}  // namespace quillory
