#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/app_theme.h"
#include "app/features/class_management/widgets/tone_pill.h"
#include "app/features/work_log/widgets/work_log_pill.h"
#include "platform/ui/chip.h"
#include "platform/ui/contrast.h"
#include "tests/support/drawn_contrast.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include <functional>

namespace quillory {
namespace {

using ui::contrastRatio;

struct NamedTheme {
    const char* name;
    ui::ThemePtr theme;
    const AppColorsExtension& colors;
};

std::vector<NamedTheme> bothThemes() {
    return {{"dark", AppTheme::darkTheme(), AppColorsExtension::dark()},
            {"light", AppTheme::lightTheme(), AppColorsExtension::light()}};
}

TEST(ThemeContrastTest, NamedTextReadsOnThePageOnCardsAndOnItsBadges) {
    for (const NamedTheme& named : bothThemes()) {
        SCOPED_TRACE(named.name);
        const AppColorsExtension& c = named.colors;
        for (const QColor& text : {c.textPrimary, c.textSecondary}) {
            for (const QColor& fill : {c.background, c.surface})
                EXPECT_GE(contrastRatio(text, fill), ui::kTextContrast) << text.name().toStdString();
        }
        const std::pair<QColor, QColor> badges[] = {{c.successFg, c.successBg},
                                                    {c.warningFg, c.warningBg},
                                                    {c.errorFg, c.errorBg},
                                                    {c.infoFg, c.infoBg}};
        for (const auto& [text, fill] : badges)
            EXPECT_GE(contrastRatio(text, fill), ui::kTextContrast) << text.name().toStdString();
    }
}

// Badges write in their own colour on a pale fill of it: "총 4건", "진행 중 6건", a selected soft chip. Drawn
// large, so the fully covered pixels of the text carry its colour.
TEST(ThemeContrastTest, TextInItsOwnColourReadsOnItsTintInBothThemes) {
    using Pick = QColor AppColorsExtension::*;
    const Pick tones[] = {&AppColorsExtension::pastelPink,   &AppColorsExtension::pastelPeach,
                          &AppColorsExtension::pastelYellow, &AppColorsExtension::pastelMint,
                          &AppColorsExtension::pastelBlue,   &AppColorsExtension::pastelLavender};
    const std::function<QWidget*(Pick, QWidget*)> badges[] = {
        [](Pick tone, QWidget* page) {
            return new TonePill(QStringLiteral("총 4건"), tone, TonePill::Style::badge, page);
        },
        [](Pick tone, QWidget* page) {
            return new WorkLogPill(QStringLiteral("진행 중 6건"), tone, page, 700);
        },
        [](Pick tone, QWidget* page) {
            auto* chip = new ui::Chip(QStringLiteral("여"), page);
            chip->setTint(ui::ChipTint{AppColorsContext::colors(page).*tone, ui::ChipTint::Style::Soft});
            chip->setChecked(true);
            return chip;
        },
    };
    for (const NamedTheme& named : bothThemes()) {
        for (const QColor& page : {named.colors.background, named.colors.surface}) {
            for (const Pick tone : tones) {
                for (const auto& make : badges) {
                    QWidget holder;
                    ui::applyTheme(&holder, named.theme->withTextScale(3));
                    QWidget* badge = make(tone, &holder);
                    badge->resize(badge->sizeHint());
                    QImage image(badge->size(), QImage::Format_ARGB32);
                    image.fill(page);
                    badge->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
                    const QColor fill = test::mostCommonColour(image);
                    EXPECT_GE(test::strongestContrast(image, image.rect(), fill), ui::kTextContrast)
                        << named.name << " " << badge->metaObject()->className() << " "
                        << (named.colors.*tone).name().toStdString() << " on " << page.name().toStdString();
                }
            }
        }
    }
}

}  // namespace
}  // namespace quillory
