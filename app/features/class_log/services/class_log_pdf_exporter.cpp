/*
 * Renders a class log as an A4 PDF held in memory, one page per Monday-to-Friday week, from the
 * week containing the start date through the end date. build checks the font, groups entries into
 * weeks and opens a QPdfWriter on a QBuffer at 72 dpi, so that one device unit is one point. For
 * each week it paints a header, a grid of periods by days and a footer through PageWriter, a thin
 * wrapper that sets font, colour and pen before each draw. resolveCellLineBudget decides how many
 * unit and activity lines a row height allows.
 */
#include "app/features/class_log/services/class_log_pdf_exporter.h"

#include "app/features/class_log/utils/grid_rows.h"
#include "app/features/class_log/utils/text_lines.h"
#include "platform/core/clock.h"
#include "platform/intl/calendar_days.h"
#include "platform/intl/korean_date_format.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace quillory {

namespace {

// Page size in points, matching the A4 portrait layout set on the writer; every coordinate below
// is in points.
constexpr double kPageWidth = 595.2756;
constexpr double kPageHeight = 841.8898;
constexpr double kMarginX = 32;
constexpr double kMarginY = 28;
constexpr double kPeriodColumn = 32;
// Fixed step between wrapped unit and activity lines, also used by resolveCellLineBudget.
constexpr double kLine = 11.584;
constexpr double kCellInset = 4;

struct WeekData {
    QDate monday;
    QDate friday;
    QList<ClassLogEntry> entries;
};

// Colours are written as 0xRRGGBB; fromRgb ignores the alpha byte, so every colour is opaque.
QColor rgb(unsigned value) {
    return QColor::fromRgb(value);
}

QString classLabel(const std::optional<ClassInfo>& info) {
    return info ? info->label() : QStringLiteral("학급");
}

// Starts at the Monday of start's week, so the first week may begin before start, and it continues
// while that Monday is not after end. Every such week is produced even with no entries, so each
// gets a page. Example: a Wednesday start and an end on the Monday twelve days later give three
// weeks. An entry on a weekend falls in no week.
QList<WeekData> groupByWeek(const QDate& start, const QDate& end, const QList<ClassLogEntry>& entries) {
    QList<WeekData> weeks;
    for (QDate monday = intl::mondayOf(start); monday <= end; monday = monday.addDays(7)) {
        WeekData week{monday, monday.addDays(4), {}};
        for (const ClassLogEntry& entry : entries) {
            // Only the date part of the entry's timestamp is compared.
            const QDate day = entry.date.date();
            if (day >= week.monday && day <= week.friday)
                week.entries.append(entry);
        }
        weeks.append(week);
    }
    return weeks;
}

class PageWriter {
public:
    explicit PageWriter(QPainter& painter) : painter_(painter) {}

    QFont font(double points, bool bold = false) const {
        QFont font(ClassLogPdfExporter::kFontFamily);
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }

    void text(const QRectF& rect, const QString& text, double points, unsigned color, Qt::Alignment alignment,
              bool bold = false) {
        painter_.setFont(font(points, bold));
        painter_.setPen(rgb(color));
        painter_.drawText(rect, alignment | Qt::TextSingleLine, text);
    }

    // Measured on the page (72 dpi), not on the screen, whose resolution would widen every text.
    double lineHeight(double points, bool bold = false) const {
        return QFontMetricsF(font(points, bold), painter_.device()).height();
    }

    // Wraps `text` into at most `maxLines` lines of `width` from `top`; text beyond them is not shown.
    double lines(const QPointF& topLeft, double width, const QString& text, double points, unsigned color,
                 int maxLines) {
        const QFont textFont = font(points);
        painter_.setFont(textFont);
        painter_.setPen(rgb(color));
        double y = topLeft.y();
        for (const QString& line :
             layOutTextLines(text, textFont, painter_.device(), width, maxLines, TextOverflow::cut)) {
            painter_.drawText(QRectF(topLeft.x(), y, width, kLine),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
            y += kLine;
        }
        return y - topLeft.y();
    }

    void rule(double y, double left, double right, double width, unsigned color) {
        painter_.setPen(QPen(rgb(color), width));
        painter_.drawLine(QPointF(left, y), QPointF(right, y));
    }

    void fill(const QRectF& rect, unsigned color) { painter_.fillRect(rect, rgb(color)); }

    QPainter& painter() { return painter_; }

private:
    QPainter& painter_;
};

// Linear scan; with duplicate entries for a slot, the first one in the week's list is shown.
const ClassLogEntry* findEntry(const WeekData& week, const QDate& day, int period) {
    for (const ClassLogEntry& entry : week.entries) {
        if (entry.date.date() == day && entry.period == period)
            return &entry;
    }
    return nullptr;
}

// Three cases: no entry shows a dash, a cleared entry shows a short notice, and otherwise the bold
// subject sits on top with the unit and the activity below it, each cut to the budget's line
// count.
void paintCell(PageWriter& page, const QRectF& cell, const ClassLogEntry* entry,
               const CellLineBudget& budget) {
    const QRectF inner = cell.adjusted(kCellInset, kCellInset, -kCellInset, -kCellInset);
    if (!entry) {
        page.text(inner, QStringLiteral("—"), 10, 0xBDBDBD, Qt::AlignCenter);
        return;
    }
    if (entry->isCleared) {
        page.text(inner, QStringLiteral("수업 안 함"), 8, 0x9E9E9E, Qt::AlignCenter);
        return;
    }
    const double subjectHeight = page.lineHeight(9, true);
    page.text(QRectF(inner.left(), inner.top(), inner.width(), subjectHeight), entry->subject, 9, 0x212121,
              Qt::AlignLeft | Qt::AlignTop, true);
    double y = inner.top() + subjectHeight;
    if (!entry->unit.isEmpty())
        y += 2 + page.lines({inner.left(), y + 2}, inner.width(), entry->unit, 8, 0x616161, budget.unitLines);
    if (!entry->activity.isEmpty())
        page.lines({inner.left(), y + 2}, inner.width(), entry->activity, 8, 0x757575, budget.activityLines);
}

// Returns the y just under the rule; build starts the table 12 points below it.
double paintHeader(PageWriter& page, const QString& label, const QString& rangeLabel, const WeekData& week,
                   int pageNumber, int pageCount) {
    const double left = kMarginX;
    const double right = kPageWidth - kMarginX;
    double y = kMarginY;
    const double titleHeight = page.lineHeight(18, true);
    page.text(QRectF(left, y, right - left, titleHeight), label + QStringLiteral(" 수업일지"), 18, 0x212121,
              Qt::AlignLeft | Qt::AlignBottom, true);
    // Both the title and the page count are bottom-aligned in the same rect, so the smaller count
    // sits level with the title's bottom edge on the right.
    page.text(QRectF(left, y, right - left, titleHeight),
              QStringLiteral("%1 / %2").arg(pageNumber).arg(pageCount), 10, 0x757575,
              Qt::AlignRight | Qt::AlignBottom);
    y += titleHeight + 4;
    page.text(QRectF(left, y, right - left, page.lineHeight(9)), QStringLiteral("전체 기간  ") + rangeLabel,
              9, 0x757575, Qt::AlignLeft | Qt::AlignTop);
    y += page.lineHeight(9) + 2;
    const QString weekLine = QStringLiteral("이번 주  ") +
                             week.monday.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral(" ~ ") +
                             week.friday.toString(QStringLiteral("yyyy.MM.dd"));
    page.text(QRectF(left, y, right - left, page.lineHeight(11, true)), weekLine, 11, 0x424242,
              Qt::AlignLeft | Qt::AlignTop, true);
    y += page.lineHeight(11, true) + 8;
    page.rule(y, left, right, 1.2, 0xBDBDBD);
    return y + 1.2;
}

// Anchored to the bottom margin, with a light rule 6 points above the text; the print time comes
// from Clock when the page is painted.
void paintFooter(PageWriter& page, const QString& label) {
    const double left = kMarginX;
    const double right = kPageWidth - kMarginX;
    const double height = page.lineHeight(8);
    const double bottom = kPageHeight - kMarginY;
    page.rule(bottom - height - 6, left, right, 0.6, 0xE0E0E0);
    const QRectF line(left, bottom - height, right - left, height);
    page.text(line, QStringLiteral("Quillory · ") + label, 8, 0x9E9E9E, Qt::AlignLeft | Qt::AlignVCenter);
    page.text(line,
              QStringLiteral("출력 ") +
                  Clock::current().now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
              8, 0x9E9E9E, Qt::AlignRight | Qt::AlignVCenter);
}

void paintWeekTable(PageWriter& page, double top, const WeekData& week, int maxPeriods) {
    // Fewer than 8 grid rows get 90-point rows, otherwise 76, and the line budget follows the
    // chosen height. Example: 6 rows take 540 points below the header.
    const int rows = homeroomGridRowCount(week.entries, maxPeriods);
    const double rowHeight = rows < 8 ? 90 : 76;
    const CellLineBudget budget = resolveCellLineBudget(rowHeight);
    const double left = kMarginX;
    const double width = kPageWidth - 2 * kMarginX;
    const double dayWidth = (width - kPeriodColumn) / 5;
    // Header height: 6 of padding, the bold date line, a 2-point gap, the weekday line and 6 more
    // of padding.
    const double headerHeight = 6 + page.lineHeight(10, true) + 2 + page.lineHeight(9) + 6;
    const QDate today = Clock::current().today();

    page.fill(QRectF(left, top, kPeriodColumn, headerHeight), 0xF5F5F5);
    page.text(QRectF(left, top, kPeriodColumn, headerHeight), QStringLiteral("교시"), 10, 0x424242,
              Qt::AlignCenter, true);
    for (int column = 0; column < 5; ++column) {
        const QDate day = week.monday.addDays(column);
        const QRectF cell(left + kPeriodColumn + column * dayWidth, top, dayWidth, headerHeight);
        // Today's column is tinted; today comes from Clock, not from the entries.
        page.fill(cell, day == today ? 0xE3F2FD : 0xF5F5F5);
        const double dateHeight = page.lineHeight(10, true);
        page.text(QRectF(cell.left(), top + 6, dayWidth, dateHeight),
                  QStringLiteral("%1/%2").arg(day.month()).arg(day.day()), 10, 0x424242, Qt::AlignCenter,
                  true);
        page.text(QRectF(cell.left(), top + 6 + dateHeight + 2, dayWidth, page.lineHeight(9)),
                  intl::weekdayLetter(day.dayOfWeek()), 9, 0x757575, Qt::AlignCenter);
        page.rule(cell.bottom(), cell.left(), cell.right(), 0.6, 0xBDBDBD);
    }
    double y = top + headerHeight;
    for (int period = 1; period <= rows; ++period) {
        page.fill(QRectF(left, y, kPeriodColumn, rowHeight), 0xFAFAFA);
        page.text(QRectF(left, y, kPeriodColumn, rowHeight), QString::number(period), 10, 0x616161,
                  Qt::AlignCenter, true);
        for (int column = 0; column < 5; ++column) {
            const QRectF cell(left + kPeriodColumn + column * dayWidth, y, dayWidth, rowHeight);
            // Column 0 is the week's Monday, so column n is Monday plus n days.
            paintCell(page, cell, findEntry(week, week.monday.addDays(column), period), budget);
        }
        y += rowHeight;
    }
    // The grid lines over everything.
    QPainter& painter = page.painter();
    painter.setPen(QPen(rgb(0xE0E0E0), 0.6));
    // No brush, so drawRect only outlines the table and does not cover the cells painted before
    // it.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(left, top, width, y - top));
    // One line at the left edge of each day column, the first also closing the period column; the
    // outer rect supplies the right edge.
    for (int column = 0; column <= 4; ++column) {
        const double x = left + kPeriodColumn + column * dayWidth;
        painter.drawLine(QPointF(x, top), QPointF(x, y));
    }
    // One line at the top of each period row, the first on the header's bottom; the rect supplies
    // the bottom line.
    for (int row = 0; row < rows; ++row) {
        const double lineY = top + headerHeight + row * rowHeight;
        painter.drawLine(QPointF(left, lineY), QPointF(left + width, lineY));
    }
}

}  // namespace

const QString ClassLogPdfExporter::kFontFamily = QStringLiteral("Gowun Dodum");

// Trims the starting budget in two passes: activity lines drop until they fit with their fixed
// allowance, then unit lines drop until unit lines, the gap and activity lines fit together.
// Neither count goes below 1, so a very short row can still get a budget taller than available.
// Example: a 90-point row leaves 82 points of available height.
CellLineBudget resolveCellLineBudget(double rowHeight) {
    const double available = rowHeight - 2 * kCellInset;
    CellLineBudget budget{2, 4};
    while (kLine * budget.activityLines + 40.2 > available && budget.activityLines > 1)
        --budget.activityLines;
    while (kLine * budget.unitLines + 15.032 + 2 + kLine * budget.activityLines > available &&
           budget.unitLines > 1)
        --budget.unitLines;
    return budget;
}

QString ClassLogPdfExporter::fileName(const std::optional<ClassInfo>& classInfo, const QDate& start,
                                      const QDate& end) {
    // A custom class names the file with its file tag, any other with its label, followed by the
    // start and end dates as yyyy-MM-dd joined by "~".
    const QString tag = classInfo && classInfo->isCustom() ? classInfo->fileTag() : classLabel(classInfo);
    return tag + QStringLiteral("_수업일지_") + start.toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral("~") + end.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf");
}

ClassLogPdf ClassLogPdfExporter::build(const std::optional<ClassInfo>& classInfo, const QDate& start,
                                       const QDate& end, const QList<ClassLogEntry>& entries) {
    // The font is checked before any output, so a missing font raises ClassLogPdfError rather than
    // producing a PDF in a substitute font.
    if (!QFontDatabase::families().contains(kFontFamily))
        throw ClassLogPdfError(QStringLiteral("pdf-font-missing"),
                               QStringLiteral("PDF 글꼴을 불러오지 못했어요."));
    const QString label = classLabel(classInfo);
    const QString rangeLabel = start.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" ~ ") +
                               end.toString(QStringLiteral("yyyy-MM-dd"));
    // Without class info the grid assumes 6 periods.
    const int maxPeriods = classInfo ? classInfo->effectiveMaxPeriods() : 6;
    const QList<WeekData> weeks = groupByWeek(start, end, entries);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // A resolution of 72 makes one device unit one point, matching the page constants and the
        // point-based line heights.
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        writer.setTitle(label + QStringLiteral(" 수업일지"));
        writer.setCreator(QStringLiteral("Quillory"));
        QPainter painter;
        // If the painter cannot start on the writer, the same write-failure error as an empty
        // result is raised.
        if (!painter.begin(&writer))
            throw ClassLogPdfError(QStringLiteral("pdf-write-failed"),
                                   QStringLiteral("PDF 문서를 만들지 못했어요."));
        painter.setRenderHint(QPainter::Antialiasing);
        PageWriter page(painter);
        if (weeks.isEmpty()) {
            // With no weeks, the single page shows a centred notice inside a 2 cm margin (72
            // points per inch / 2.54 cm).
            const double margin = 72 * 2 / 2.54;
            page.text(QRectF(margin, margin, kPageWidth - 2 * margin, kPageHeight - 2 * margin),
                      QStringLiteral("해당 기간에 수업일지가 없습니다."), 14, 0x212121, Qt::AlignCenter);
        }
        for (int index = 0; index < weeks.size(); ++index) {
            // The writer starts with a page, so a new one is added only before each later week.
            if (index > 0)
                writer.newPage();
            const double top = paintHeader(page, label, rangeLabel, weeks.at(index), index + 1,
                                           static_cast<int>(weeks.size()));
            paintWeekTable(page, top + 12, weeks.at(index), maxPeriods);
            paintFooter(page, label);
        }
        // Ending the painter finishes the document, and the writer is destroyed with this scope
        // before the buffer's bytes are checked.
        painter.end();
    }
    // An empty buffer counts as a failed write even when painting raised no error.
    if (bytes.isEmpty())
        throw ClassLogPdfError(QStringLiteral("pdf-write-failed"),
                               QStringLiteral("PDF 문서를 만들지 못했어요."));
    return {bytes, fileName(classInfo, start, end)};
}

}  // namespace quillory
