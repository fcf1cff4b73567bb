/*
 * Paints one month-grid day for the calendar page from content_, which setContent replaces
 * wholesale. paintDay draws a dimmed number for days outside the month. Otherwise it draws the
 * state-coloured cell and the day number, clips to the rounded cell, and hands the area below the
 * number to paintSchedules or paintMeals according to content_.tab. overflow reports how many
 * pixels a day's meal lines exceed that area. paintMeals shifts its lines up by the scroll it is
 * given. describeDay gives the same day's content as one comma-joined text.
 */
#include "app/features/calendar/widgets/calendar_cell_painter.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/pastel_button.h"
#include "app/features/calendar/utils/event_color_palette.h"
#include "app/features/calendar/widgets/calendar_tab_selector.h"
#include "app/features/calendar/widgets/painted_text.h"
#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quillory {

namespace {

// Corner radius of both the cell outline and its clip.
constexpr double kRadius = 12;
constexpr double kInset = 2;    // between neighbouring cells
constexpr double kPadding = 6;  // inside a cell
constexpr double kGap = 3;      // between the lines of a cell
constexpr double kBar = 2;      // a schedule block's left bar

// Selected outranks today: a selected today paints as selected.
enum class CellState { normal, today, selected };

CellState stateOf(const MonthGridDay& day, bool selected) {
    return selected ? CellState::selected : day.today ? CellState::today : CellState::normal;
}

// The return after the switch covers a value outside the three listed kinds.
QColor labelColor(StatusLabelKind kind, const AppColorsExtension& colors) {
    switch (kind) {
        case StatusLabelKind::holiday:
            return colors.pastelPink;
        case StatusLabelKind::vacation:
            return colors.pastelBlue;
        case StatusLabelKind::event:
            return colors.pastelPeach;
    }
    return colors.pastelPeach;
}

// The caption font, shared by label, schedule and meal lines.
QFont smallFont(const QWidget* view) {
    return ui::themeOf(view).font(ui::TextRole::Caption);
}

}  // namespace

void CalendarCellPainter::paintDay(QPainter& painter, const QRectF& rect, const MonthGridDay& day,
                                   bool selected, int scroll, const QWidget* view) const {
    const AppColorsExtension& colors = AppColorsContext::colors(view);
    // Insets every side by 2, e.g. a 100×80 rect gives a 96×76 cell.
    const QRectF cell = rect.adjusted(kInset, kInset, -kInset, -kInset);
    QFont number = ui::themeOf(view).font(ui::TextRole::Label);
    // Days outside the month get only their number at 40% alpha, with no background and no
    // content.
    if (!day.inMonth) {
        painter.setFont(number);
        painter.setPen(ui::withAlpha(colors.textSecondary, 0.4));
        painter.drawText(cell.adjusted(kPadding, kPadding, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(day.date.day()));
        return;
    }
    const CellState state = stateOf(day, selected);
    const QColor background = state == CellState::selected ? ui::withAlpha(colors.pastelMint, 0.85)
                              : state == CellState::today  ? ui::withAlpha(colors.pastelMint, 0.18)
                                                           : ui::withAlpha(colors.surface, 0.4);
    // The cell colour as it looks over the page; text tones below are made readable against this,
    // not against the translucent fill.
    const QColor backdrop = ui::composite(background, colors.background);
    painter.setPen(QPen(colors.border, 1));
    painter.setBrush(background);
    // The half-pixel inset keeps the 1-pixel border inside the cell.
    painter.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);

    // Labels are looked up only on the schedule tab, so on the meal tab holidays do not turn the
    // number pink.
    const QList<StatusLabel> labels =
        content_.tab == CalendarTab::schedule ? content_.labels.value(day.date) : QList<StatusLabel>();
    const bool holiday = std::any_of(labels.cbegin(), labels.cend(), [](const StatusLabel& label) {
        return label.kind == StatusLabelKind::holiday;
    });
    // Qt numbers Monday 1 to Sunday 7, so 6 is Saturday.
    const int weekday = day.date.dayOfWeek();
    // Checked in order: selected is dark; a holiday or Sunday is pink; Saturday is blue. A
    // Saturday holiday therefore turns pink.
    const QColor numberColor = state == CellState::selected ? kDarkOnPastel
                               : holiday || weekday == 7    ? ui::readableOn(colors.pastelPink, backdrop)
                               : weekday == 6               ? ui::readableOn(colors.pastelBlue, backdrop)
                                                            : colors.textPrimary;
    // Today and selected days get a bold number.
    number.setBold(state != CellState::normal);
    painter.setFont(number);
    painter.setPen(numberColor);
    const double numberHeight = QFontMetricsF(number).height();
    painter.drawText(QRectF(cell.left() + kPadding, cell.top() + kPadding / 2, cell.width(), numberHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::number(day.date.day()));

    // The clip is intersected with any existing clip, so content cannot spill past the rounded
    // corners.
    QPainterPath clip;
    clip.addRoundedRect(cell, kRadius, kRadius);
    painter.setClipPath(clip, Qt::IntersectClip);
    // The area starts below the number and one gap. It keeps half the padding on each side and at
    // the bottom. E.g. cell top 0, number height 16: top = 3 + 16 + 3 = 22.
    const QRectF area(cell.left() + kPadding / 2, cell.top() + kPadding / 2 + numberHeight + kGap,
                      cell.width() - kPadding,
                      cell.bottom() - kPadding / 2 - (cell.top() + kPadding / 2 + numberHeight + kGap));
    if (content_.tab == CalendarTab::schedule)
        paintSchedules(painter, area, day.date, selected, backdrop, view);
    else
        paintMeals(painter, area, day.date, selected, scroll, view);
}

void CalendarCellPainter::paintSchedules(QPainter& painter, const QRectF& area, const QDate& day,
                                         bool selected, const QColor& backdrop, const QWidget* view) const {
    const AppColorsExtension& colors = AppColorsContext::colors(view);
    const QList<StatusLabel> labels = content_.labels.value(day);
    const QList<RichEvent> schedules = content_.schedules.value(day);
    // cellSlots decides how many labels and schedules are drawn, how many title and memo lines
    // each schedule gets, and how many are left for "+n".
    const CellSlots room = cellSlots(int(labels.size()), int(schedules.size()));
    const QFont font = smallFont(view);
    QFont bold = font;
    bold.setBold(true);
    const double line = QFontMetricsF(font).height();
    double top = area.top();

    painter.setFont(font);
    // Labels stack from the top, each strip one line plus 2 px tall, and top advances past every
    // item drawn.
    for (int index = 0; index < room.labels; ++index) {
        const QColor tone = labelColor(labels[index].kind, colors);
        const QColor fill = ui::withAlpha(tone, 0.18);
        const QRectF strip(area.left(), top, area.width(), line + 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(strip, 4, 4);
        // On a selected cell the text is dark. Otherwise it is the label tone adjusted to be
        // readable on its pale fill over the backdrop.
        painter.setPen(selected ? kDarkOnPastel : ui::readableOn(tone, ui::composite(fill, backdrop)));
        // One line, elided to the strip width less 4 px on each side.
        drawLines(painter, strip.adjusted(4, 1, -4, 0),
                  elidedLines(labels[index].text, font, strip.width() - 8, 1), line);
        top += strip.height() + kGap;
    }

    // The tab's accent colours a schedule whose colour text does not parse.
    const QColor accent = CalendarTabSelector::accentOf(content_.tab, colors);
    for (int index = 0; index < room.schedules; ++index) {
        const RichEvent& event = schedules[index];
        const QColor tone = EventColorPalette::parse(event.colorHex).value_or(accent);
        // Leaves room for the 2 px bar, a 4 px gap after it and 2 px at the right.
        const double width = area.width() - kBar - 6;
        const QStringList title = elidedLines(event.title, bold, width, room.titleLines);
        // The location line gives up one line-height of width to the place icon drawn before it.
        const QStringList location =
            event.location ? elidedLines(*event.location, font, width - line, 1) : QStringList();
        const QStringList memo =
            event.memo ? elidedLines(*event.memo, font, width, room.memoLines) : QStringList();
        // The block grows to fit: e.g. 2 title lines, 1 location line and no memo at a 14 px line
        // give 3 × 14 + 4 = 46 px.
        const double height = (title.size() + location.size() + memo.size()) * line + 4;
        const QRectF block(area.left(), top, area.width(), height);
        painter.setPen(Qt::NoPen);
        // A selected cell tints the blocks dark instead of in their own colour.
        painter.setBrush(selected ? ui::withAlpha(kDarkOnPastel, 0.18) : ui::withAlpha(tone, 0.28));
        painter.drawRoundedRect(block, 4, 4);
        painter.setBrush(selected ? ui::withAlpha(kDarkOnPastel, 0.65) : tone);
        painter.drawRect(QRectF(block.left(), block.top(), kBar, block.height()));
        double y = block.top() + 2;
        const double x = block.left() + kBar + 4;
        painter.setFont(bold);
        painter.setPen(selected ? kDarkOnPastel : colors.textPrimary);
        drawLines(painter, QRectF(x, y, width, title.size() * line), title, line);
        y += title.size() * line;
        const QColor secondary = selected ? ui::withAlpha(kDarkOnPastel, 0.78) : colors.textSecondary;
        painter.setPen(secondary);
        if (!location.isEmpty()) {
            // The icon is drawn at 80% of the line height.
            painter.setFont(ui::iconFont(int(line * 0.8)));
            painter.drawText(QRectF(x, y, line, line), Qt::AlignCenter, QString(QChar(ui::icons::place)));
            painter.setFont(font);
            drawLines(painter, QRectF(x + line, y, width - line, line), location, line);
            y += line;
        }
        // With no memo the list is empty and nothing is drawn.
        painter.setFont(font);
        drawLines(painter, QRectF(x, y, width, memo.size() * line), memo, line);
        top += height + kGap;
    }

    // The count left over by cellSlots, centred below the last block.
    if (room.more > 0) {
        painter.setFont(bold);
        painter.setPen(selected ? kDarkOnPastel : ui::readableOn(accent, backdrop));
        painter.drawText(QRectF(area.left(), top, area.width(), line), Qt::AlignCenter,
                         QStringLiteral("+%1").arg(room.more));
    }
}

void CalendarCellPainter::paintMeals(QPainter& painter, const QRectF& area, const QDate& day, bool selected,
                                     int scroll, const QWidget* view) const {
    const AppColorsExtension& colors = AppColorsContext::colors(view);
    const QFont font = smallFont(view);
    const double line = QFontMetricsF(font).height();
    painter.setFont(font);
    painter.setPen(selected ? kDarkOnPastel : colors.textPrimary);
    // The list is clipped to the area, and its start moves up by scroll, so a scroll of 10 hides
    // the first 10 pixels of dishes.
    painter.setClipRect(area, Qt::IntersectClip);
    double y = area.top() - scroll;
    for (const QString& dish : content_.meals.value(day)) {
        drawLines(painter, QRectF(area.left() + 2, y, area.width() - 4, line),
                  elidedLines(dish, font, area.width() - 4, 1), line);
        y += line;
    }
}

int CalendarCellPainter::overflow(const MonthGridDay& day, const QRectF& rect, const QWidget* view) const {
    if (content_.tab != CalendarTab::meal)
        return 0;
    const QFont font = smallFont(view);
    const double line = QFontMetricsF(font).height();
    const double number = QFontMetricsF(ui::themeOf(view).font(ui::TextRole::Label)).height();
    const double room = rect.height() - 2 * kInset - kPadding - number - kGap;
    const double needed = content_.meals.value(day.date).size() * line;
    // Rounded up to whole pixels; a list that fits gives 0.
    return std::max(0, int(std::ceil(needed - room)));
}

// The meal tab gives the dishes. The schedule tab gives the labels, then the schedule titles. A
// day with nothing gives empty text.
QString CalendarCellPainter::describeDay(const MonthGridDay& day) const {
    QStringList parts;
    if (content_.tab == CalendarTab::meal)
        return content_.meals.value(day.date).join(QStringLiteral(", "));
    for (const StatusLabel& label : content_.labels.value(day.date))
        parts.append(label.text);
    for (const RichEvent& event : content_.schedules.value(day.date))
        parts.append(event.title);
    return parts.join(QStringLiteral(", "));
}

}  // namespace quillory
