/*
 * Paints one calendar day cell that carries a single status label and checks that the label text
 * contrasts enough with the strip behind it. It repeats this for the dark and light themes, for
 * each label kind with its pastel tone, and for a plain day and today. Each pass paints into an
 * offscreen image filled with the theme background. It then recomputes the strip colour by
 * compositing the same alphas over the cell colour, finds the pixels of that colour and measures
 * the strongest text contrast inside them.
 */
#include "app/features/calendar/widgets/calendar_cell_painter.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/app_theme.h"
#include "platform/ui/color_math.h"
#include "tests/support/drawn_contrast.h"

#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace quillory {
namespace {

// A holiday, vacation or event label on a plain day and on today, in both themes: its text stands out
// from its strip (the label's colour at 18 % over the cell), drawn large so the text's core pixels show it.
TEST(CalendarCellPainterTest, LabelsReadOnTheirStripsInBothThemes) {
    const QDate wednesday(2026, 4, 15);
    const struct {
        StatusLabelKind kind;
        // A pointer to member, so one table row picks its tone from whichever theme's colour set
        // is read below.
        QColor AppColorsExtension::*tone;
    } kinds[] = {{StatusLabelKind::holiday, &AppColorsExtension::pastelPink},
                 {StatusLabelKind::vacation, &AppColorsExtension::pastelBlue},
                 {StatusLabelKind::event, &AppColorsExtension::pastelPeach}};
    for (const ui::ThemePtr& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        QWidget view;
        // Applying the theme to a throwaway widget makes AppColorsContext resolve that theme's
        // colours, and the text scale of 3 thickens glyphs enough to leave solid core pixels.
        ui::applyTheme(&view, theme->withTextScale(3));
        const AppColorsExtension& colors = AppColorsContext::colors(&view);
        for (const auto& kind : kinds) {
            for (const bool today : {false, true}) {
                CalendarCellPainter painter;
                CalendarCellContent content;
                content.labels.insert(wednesday, {StatusLabel{QStringLiteral("개교기념일"), kind.kind}});
                painter.setContent(content);
                QImage image(600, 400, QImage::Format_ARGB32);
                image.fill(colors.background);
                {
                    // The QPainter lives in its own scope so it ends before the image pixels are
                    // read.
                    QPainter drawing(&image);
                    painter.paintDay(drawing, image.rect(), {wednesday, true, true, today}, false, 0, &view);
                }
                // The cell colour is mint at 18 % for today, otherwise surface at 40 %, each over
                // the background; the strip then adds the label tone at 18 % over that cell.
                const QColor cell = ui::composite(
                    today ? ui::withAlpha(colors.pastelMint, 0.18) : ui::withAlpha(colors.surface, 0.4),
                    colors.background);
                const QColor strip = ui::composite(ui::withAlpha(colors.*kind.tone, 0.18), cell);
                const QRect area = test::areaOf(image, strip);
                // An empty area means no pixel matched the computed strip colour, so measuring
                // contrast there would mean nothing.
                ASSERT_FALSE(area.isEmpty());
                EXPECT_GE(test::strongestContrast(image, area, strip), ui::kTextContrast)
                    << (theme->dark ? "dark " : "light ") << (colors.*kind.tone).name().toStdString()
                    << (today ? " today" : "");
            }
        }
    }
}

}  // namespace
}  // namespace quillory
