/*
 * Paints AttendanceCell values into small images and reads pixels back to check the fill for
 * papers and for today, the borders, a symbol squeezed into a narrow cell, and the contrast and
 * hue of each mark's ink. The pixel at (4,4) is taken as the cell's fill, and hasInkOf looks for
 * the ink away from the border lines.
 */
#include "app/features/attendance/widgets/attendance_cell.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/attendance/utils/attendance_mark_style.h"
#include "platform/ui/contrast.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace quillory {
namespace {

constexpr QSize kCell(40, AttendanceCell::kRowHeight);

// Paints one 40-pixel-wide cell on white with the light theme.
QImage painted(const AttendanceCell& cell) {
    QImage image(kCell, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    cell.paint(painter, QRectF(QPointF(0, 0), kCell), AppColorsExtension::light());
    return image;
}

// `color` drawn over white.
QColor overWhite(const QColor& color) {
    // Blends each channel with white by the colour's alpha: a channel of 100 at alpha 0.5 gives
    // qRound(50 + 127.5) = 178.
    const double a = color.alphaF();
    const auto channel = [a](int c) { return qRound(c * a + 255 * (1 - a)); };
    return QColor(channel(color.red()), channel(color.green()), channel(color.blue()));
}

void expectNear(const QColor& actual, const QColor& expected) {
    // Up to two steps per channel allow for rounding in painting and blending.
    EXPECT_NEAR(actual.red(), expected.red(), 2) << actual.name().toStdString();
    EXPECT_NEAR(actual.green(), expected.green(), 2) << actual.name().toStdString();
    EXPECT_NEAR(actual.blue(), expected.blue(), 2) << actual.name().toStdString();
}

bool hasInkOf(const QImage& image, const QColor& ink) {
    // Skips the last row and column, where the bottom and right borders lie, and the first two
    // columns, where a week start's border lies; a pixel counts when each channel is within 40 of
    // the ink and it is not pure white.
    for (int y = 0; y < image.height() - 1; ++y) {
        for (int x = 2; x < image.width() - 1; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - ink.red()) < 40 && std::abs(pixel.green() - ink.green()) < 40 &&
                std::abs(pixel.blue() - ink.blue()) < 40 && pixel != Qt::white)
                return true;
        }
    }
    return false;
}

TEST(AttendanceCellTest, PapersColourTheDayEvenOverTodaysTint) {
    const auto& colors = AppColorsExtension::light();
    const QImage papersToday =
        painted({.mark = AttendanceMark::sickAbsent, .docs = {.sickDoc = true}, .isToday = true});
    // Papers on today's column give the papers fill rather than today's tint, and the sick-absence
    // ink chosen for that fill is painted over it.
    expectNear(papersToday.pixelColor(4, 4), overWhite(QColor::fromRgba(0x38FF8FAB)));
    EXPECT_TRUE(hasInkOf(papersToday, markInk(AttendanceMark::sickAbsent, papersToday.pixelColor(4, 4))));

    const QImage partial = painted({.mark = AttendanceMark::acknowledgedAbsent, .docs = {.reportDoc = true}});
    // The report flag alone gives a different fill from the sick flag.
    expectNear(partial.pixelColor(4, 4), overWhite(QColor::fromRgba(0x3842A5F5)));

    // With otherAbsent the sick flag adds no fill: today shows only the theme's pink at 15% alpha,
    // and another day stays white.
    QColor todayTint = colors.pastelPink;
    todayTint.setAlphaF(0.15);
    const QImage today =
        painted({.mark = AttendanceMark::otherAbsent, .docs = {.sickDoc = true}, .isToday = true});
    expectNear(today.pixelColor(4, 4), overWhite(todayTint));
    EXPECT_EQ(painted({.mark = AttendanceMark::otherAbsent, .docs = {.sickDoc = true}}).pixelColor(4, 4),
              QColor(Qt::white));
}

TEST(AttendanceCellTest, BordersRightAndBelowAndAThickerOneAtAWeekStart) {
    const QColor border = AppColorsExtension::light().border;
    const QImage empty = painted({});
    // The right column and the bottom row are the border; the top row, the left column and the
    // middle stay white.
    expectNear(empty.pixelColor(kCell.width() - 1, 10), border);
    expectNear(empty.pixelColor(10, kCell.height() - 1), border);
    EXPECT_EQ(empty.pixelColor(10, 0), QColor(Qt::white));  // no top border
    EXPECT_EQ(empty.pixelColor(0, 10), QColor(Qt::white));
    EXPECT_EQ(empty.pixelColor(kCell.width() / 2, kCell.height() / 2), QColor(Qt::white));  // nothing inside

    const QImage weekStart = painted({.startsWeek = true});
    // A week start adds a two-pixel line on the left: columns 0 and 1 are border, column 2 is not.
    expectNear(weekStart.pixelColor(0, 10), border);
    expectNear(weekStart.pixelColor(1, 10), border);
    EXPECT_EQ(weekStart.pixelColor(2, 10), QColor(Qt::white));
}

// A cell narrower than its symbol inside a wider grid: the symbol shrinks into it, nothing spills over.
TEST(AttendanceCellTest, ASymbolTooWideIsScaledDownInsideTheCell) {
    const AttendanceCell cell{.mark = AttendanceMark::unauthorizedAbsent};
    // The cell spans x 12 to 19, eight pixels, inside a 32-pixel-wide grid.
    const QRect rect(12, 0, 8, AttendanceCell::kRowHeight);
    QImage grid(QSize(32, AttendanceCell::kRowHeight), QImage::Format_ARGB32);
    grid.fill(Qt::white);
    {
        QPainter painter(&grid);
        cell.paint(painter, rect, AppColorsExtension::light());
    }
    const QColor ink = markColor(AttendanceMark::unauthorizedAbsent);
    bool inkInside = false;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const QColor pixel = grid.pixelColor(x, y);
            // Every pixel outside the cell must stay white; inside, a pixel with red above 150 and
            // green below 150, left of rect.right() where the right border lies, shows the symbol
            // was drawn.
            if (!rect.contains(x, y))
                ASSERT_EQ(pixel, QColor(Qt::white)) << x << "," << y;
            else if (pixel.red() > 150 && pixel.green() < 150 && x < rect.right())
                inkInside = true;
        }
    }
    EXPECT_TRUE(inkInside) << ink.name().toStdString();
}

// Every mark on every fill a day can have, in both themes: the symbol keeps its hue and stands out as a
// symbol must (the palest marks, yellow and sky blue, would all but vanish on the light theme's white).
TEST(AttendanceCellTest, EverySymbolStandsOutOnEveryFillInBothThemes) {
    // Four fills: plain, today's tint, sick papers and report papers.
    const AttendanceCell days[] = {
        {}, {.isToday = true}, {.docs = {.sickDoc = true}}, {.docs = {.reportDoc = true}}};
    for (const AppColorsExtension* colors : {&AppColorsExtension::dark(), &AppColorsExtension::light()}) {
        for (int value = 0; value < AttendanceMark::count; ++value) {
            const AttendanceMark mark(static_cast<AttendanceMark::Value>(value));
            for (AttendanceCell cell : days) {
                cell.mark = mark;
                QImage image(kCell, QImage::Format_ARGB32);
                image.fill(colors->surface);
                QPainter painter(&image);
                cell.paint(painter, QRectF(QPointF(0, 0), kCell), *colors);
                // Painting is ended before the pixels are read.
                painter.end();
                const QColor fill = image.pixelColor(4, 4);
                const QColor ink = markInk(mark, fill);
                SCOPED_TRACE(markLabel(mark).toStdString() + " on " + fill.name().toStdString());
                // The ink must reach the large-text contrast on that fill and keep the mark's hue
                // within 0.01.
                EXPECT_GE(ui::contrastRatio(ink, fill), ui::kLargeTextContrast);
                EXPECT_NEAR(ink.hslHueF(), markColor(mark).hslHueF(), 0.01);
                EXPECT_TRUE(hasInkOf(image, ink));
            }
        }
    }
}

}  // namespace
}  // namespace quillory
