#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/app_theme.h"
#include "platform/ui/application_rules.h"
#include "platform/ui/contrast.h"
#include "tests/support/drawn_contrast.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QWidget>

namespace quillory {
namespace {

// Qt's own controls on a page of each theme, drawn as the program draws them.
class ThemedControlsTest : public ::testing::Test {
protected:
    void SetUp() override { ui::installApplicationRules(*qApp); }

    static QImage drawn(QWidget* control, const QColor& page) {
        control->ensurePolished();
        control->resize(control->sizeHint());
        QImage image(control->size(), QImage::Format_ARGB32);
        image.fill(page);
        control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
};

// 학기말 checklist, 서류 제출, 업무일지 완료, 전담 시간: an empty box shows on the page, a ticked one is
// filled and its tick shows on the fill.
TEST_F(ThemedControlsTest, CheckBoxesShowTheirBoxAndTickInBothThemes) {
    for (const ui::ThemePtr& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        SCOPED_TRACE(theme->dark ? "dark" : "light");
        QWidget page;
        ui::applyTheme(&page, theme);
        const QColor background = AppColorsContext::colors(&page).background;
        auto* box = new QCheckBox(&page);

        EXPECT_GE(test::strongestContrast(drawn(box, background), box->rect(), background),
                  ui::kLargeTextContrast);
        box->setChecked(true);
        const QImage ticked = drawn(box, background);
        const QColor fill = theme->colors.primary;
        const QRect filled = test::areaOf(ticked, fill);
        ASSERT_FALSE(filled.isEmpty());
        EXPECT_GE(ui::contrastRatio(fill, background), ui::kLargeTextContrast);
        EXPECT_GE(test::strongestContrast(ticked, filled, fill), ui::kLargeTextContrast);
    }
}

// The adjuster's "적용" before a preview: a filled button that cannot be pressed looks it.
TEST_F(ThemedControlsTest, ADisabledFilledButtonLooksDisabledInBothThemes) {
    for (const ui::ThemePtr& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        SCOPED_TRACE(theme->dark ? "dark" : "light");
        QWidget page;
        ui::applyTheme(&page, theme);
        const QColor background = AppColorsContext::colors(&page).background;
        auto* button = new QPushButton(QStringLiteral("적용"), &page);
        button->setProperty("variant", QStringLiteral("filled"));
        EXPECT_EQ(test::mostCommonColour(drawn(button, background)), theme->colors.primaryFill);
        button->setEnabled(false);
        const QImage disabled = drawn(button, background);
        EXPECT_EQ(test::mostCommonColour(disabled), theme->colors.surfaceAlt);
    }
}

}  // namespace
}  // namespace quillory
