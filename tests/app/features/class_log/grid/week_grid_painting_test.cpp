#include "app/features/class_log/widgets/week_grid_painting.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/app_theme.h"
#include "platform/ui/contrast.h"
#include "tests/support/drawn_contrast.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace quillory {
namespace {

// Today's header letters its weekday in the accent on a tint of it: readable on the page and on a card of
// either theme, like every other day's.
TEST(WeekGridPaintingTest, TodaysHeaderLetterReadsOnItsTintInBothThemes) {
    for (const ui::ThemePtr& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        QWidget view;
        ui::applyTheme(&view, theme);
        const AppColorsExtension& colors = AppColorsContext::colors(&view);
        for (const QColor& page : {colors.background, colors.surface}) {
            QImage image(64, 56, QImage::Format_ARGB32);
            image.fill(page);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            paintDayHeader(painter, QRectF(image.rect()), QDate(2026, 6, 10), true, &view);
            painter.end();
            // The letter's line, inside the outline and above the date.
            const QRect inside(4, 4, image.width() - 8, 24);
            const QColor fill = test::mostCommonColour(image.copy(inside));
            EXPECT_GE(test::strongestContrast(image, inside, fill), ui::kTextContrast)
                << (theme->dark ? "dark" : "light") << " on " << page.name().toStdString();
        }
    }
}

}  // namespace
}  // namespace quillory
