#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/app_theme.h"
#include "platform/ui/application_rules.h"
#include "platform/ui/contrast.h"
#include "platform/ui/switch_button.h"
#include "tests/support/drawn_contrast.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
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

// 자동 실행 and the subject sheet's switch: off, its track's outline and its thumb stand out from the card;
// on, the filled track does, and the thumb stands out from the track.
TEST_F(ThemedControlsTest, ASwitchShowsItsTrackAndThumbOnItsCardInBothThemes) {
    for (const ui::ThemePtr& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        SCOPED_TRACE(theme->dark ? "dark" : "light");
        QWidget page;
        ui::applyTheme(&page, theme);
        const QColor card = theme->colors.surface;
        auto* toggle = new ui::SwitchButton(&page);

        const QImage off = drawn(toggle, card);
        EXPECT_GE(ui::contrastRatio(off.pixelColor(22, 1), card), ui::kLargeTextContrast);   // the outline
        EXPECT_GE(ui::contrastRatio(off.pixelColor(12, 12), card), ui::kLargeTextContrast);  // the thumb
        toggle->setChecked(true);
        const QImage on = drawn(toggle, card);
        const QColor track = on.pixelColor(8, 12);
        EXPECT_GE(ui::contrastRatio(track, card), ui::kLargeTextContrast);
        EXPECT_GE(ui::contrastRatio(on.pixelColor(32, 12), track), ui::kLargeTextContrast);
    }
}

// The attendance grid scrolled both ways: where its two bars meet, the page shows as it does beside each
// bar, not a square of another colour.
TEST_F(ThemedControlsTest, TheCornerWhereTwoScrollBarsMeetShowsThePage) {
    for (const ui::ThemePtr& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        SCOPED_TRACE(theme->dark ? "dark" : "light");
        QWidget page;
        ui::applyTheme(&page, theme);
        const QColor background = theme->colors.background;
        auto* area = new QAbstractScrollArea(&page);
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->viewport()->setAutoFillBackground(false);
        area->resize(200, 150);
        page.show();
        QImage image(area->size(), QImage::Format_ARGB32);
        image.fill(background);
        area->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_EQ(image.pixelColor(area->width() - 2, area->height() - 2), background);
    }
}

// "이름", "학교 검색" and every other empty field: its hint reads on the field's fill in the theme the page
// has, also after the teacher switches theme with the field on screen.
TEST_F(ThemedControlsTest, AnEmptyFieldsHintReadsInEitherThemeAndAfterASwitch) {
    const ui::ThemePtr dark = AppTheme::darkTheme();
    const ui::ThemePtr light = AppTheme::lightTheme();
    for (const auto& [first, second] : {std::pair{dark, light}, std::pair{light, dark}}) {
        QWidget page;
        ui::applyTheme(&page, first);
        auto* field = new QLineEdit(&page);
        field->setPlaceholderText(QStringLiteral("이름을 입력하세요"));
        field->setFocusPolicy(Qt::NoFocus);  // no cursor among the hint's letters
        field->resize(240, 44);
        page.resize(260, 60);
        page.show();
        for (const ui::ThemePtr& theme : {first, second}) {
            SCOPED_TRACE(theme->dark ? "dark" : "light");
            ui::applyTheme(&page, theme);
            QCoreApplication::processEvents();
            const QImage image = field->grab().toImage();
            const QColor fill = test::mostCommonColour(image);
            EXPECT_GE(test::strongestContrast(image, image.rect().adjusted(8, 8, -8, -8), fill), ui::kTextContrast);
        }
    }
}

}  // namespace
}  // namespace quillory
