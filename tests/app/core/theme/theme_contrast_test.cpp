#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/app_theme.h"
#include "app/features/class_management/widgets/tone_pill.h"
#include "app/features/work_log/widgets/work_log_pill.h"
#include "platform/ui/chip.h"
#include "platform/ui/contrast.h"
#include "platform/ui/segmented_toggle.h"
#include "platform/ui/style_sheet.h"
#include "tests/support/drawn_contrast.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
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

// Every named text tone and every text colour a label can take, on the page, on cards and on the
// alternate fill (text fields and their hints, chips, message bars, hovered rows); each badge's text on
// its own fill.
TEST(ThemeContrastTest, EveryTextToneReadsOnThePageOnCardsOnTheAlternateFillAndOnItsBadge) {
    for (const NamedTheme& named : bothThemes()) {
        SCOPED_TRACE(named.name);
        const AppColorsExtension& c = named.colors;
        std::vector<std::pair<QString, QColor>> tones;
        for (const auto tone : kTextTones)
            tones.emplace_back(QStringLiteral("named ") + (c.*tone).name(), c.*tone);
        for (const ui::TextColor color : ui::kTextColors)
            tones.emplace_back(QString::fromLatin1(ui::styleSheetName(color)), named.theme->textColor(color));
        for (const auto& [name, tone] : tones) {
            for (const QColor& fill : {c.background, c.surface, c.surfaceAlt})
                EXPECT_GE(contrastRatio(tone, fill), ui::kTextContrast)
                    << name.toStdString() << " on " << fill.name().toStdString();
        }
        const std::pair<QColor, QColor> badges[] = {{c.successFg, c.successBg},
                                                    {c.warningFg, c.warningBg},
                                                    {c.errorFg, c.errorBg},
                                                    {c.infoFg, c.infoBg}};
        for (const auto& [text, fill] : badges)
            EXPECT_GE(contrastRatio(text, fill), ui::kTextContrast) << text.name().toStdString();
    }
}

// The faint tone is never more prominent than the secondary one, nor that than the main text, and the
// tones keep the design's hue where they had to be deepened or lightened.
TEST(ThemeContrastTest, ReadableTonesKeepTheirOrderAndHue) {
    const struct {
        const char* name;
        const AppColorsExtension& colors;
        QRgb designedTertiary;
    } themes[] = {{"dark", AppColorsExtension::dark(), 0xFF6A6C86},
                  {"light", AppColorsExtension::light(), 0xFF9CA3AF}};
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.name);
        const AppColorsExtension& c = theme.colors;
        for (const QColor& fill : {c.background, c.surface, c.surfaceAlt}) {
            // Both deepened to the same minimum they may land a rounding step apart.
            EXPECT_LE(contrastRatio(c.textTertiary, fill), contrastRatio(c.textSecondary, fill) + 0.05);
            EXPECT_LT(contrastRatio(c.textSecondary, fill), contrastRatio(c.textPrimary, fill));
        }
        EXPECT_NEAR(c.textTertiary.hslHueF(), QColor::fromRgba(theme.designedTertiary).hslHueF(), 0.01);
    }
}

// Buttons of every variant, at rest and under the pointer, a selected chip and the selected segment of a
// filled toggle, each on the page and on a card: the label is drawn large, so its fully covered pixels
// carry its colour, and measured inside the fill the control draws, away from its rounded corners.
TEST(ThemeContrastTest, KitControlsWriteTheirLabelsReadablyOnTheirFills) {
    const std::function<QWidget*(QWidget*)> controls[] = {
        [](QWidget* page) { return new QPushButton(QStringLiteral("닫기"), page); },
        [](QWidget* page) {
            auto* button = new QPushButton(QStringLiteral("저장"), page);
            button->setProperty("variant", QStringLiteral("filled"));
            return button;
        },
        [](QWidget* page) {
            auto* button = new QPushButton(QStringLiteral("삭제"), page);
            button->setProperty("variant", QStringLiteral("danger"));
            return button;
        },
        [](QWidget* page) {
            auto* button = new QPushButton(QStringLiteral("취소"), page);
            button->setProperty("variant", QStringLiteral("text"));
            return button;
        },
        [](QWidget* page) {
            auto* chip = new ui::Chip(QStringLiteral("국어"), page);
            chip->setChecked(true);
            return chip;
        },
        [](QWidget* page) {
            auto* toggle =
                new ui::SegmentedToggle({{QStringLiteral("1학기"), 1}, {QStringLiteral("2학기"), 2}}, page);
            toggle->setLook(ui::SegmentedToggle::Look::Filled);
            return toggle;
        },
    };
    for (const NamedTheme& named : bothThemes()) {
        for (const QColor& page : {named.colors.background, named.colors.surface}) {
            for (const auto& make : controls) {
                for (const bool pointedAt : {false, true}) {
                    QWidget holder;
                    ui::applyTheme(&holder, named.theme->withTextScale(3));
                    QWidget* control = make(&holder);
                    control->ensurePolished();
                    control->resize(control->sizeHint());
                    if (control->layout())
                        control->layout()->activate();
                    // A filled toggle's selected segment is measured on its own.
                    auto* segment = control->findChild<QAbstractButton*>();
                    QWidget* labelled = segment ? segment : control;
                    // Under the pointer, and moved over: a push button takes its hover look from the move.
                    labelled->setAttribute(Qt::WA_UnderMouse, pointedAt);
                    if (pointedAt) {
                        const QPointF centre = QRectF(labelled->rect()).center();
                        QMouseEvent move(QEvent::MouseMove, centre, labelled->mapToGlobal(centre),
                                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                        QCoreApplication::sendEvent(labelled, &move);
                    }
                    QImage image(control->size(), QImage::Format_ARGB32);
                    image.fill(page);
                    control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
                    // Past the rounded ends (at most half the height) and the outline.
                    const QRect box = segment ? segment->geometry() : control->rect();
                    const int end = box.height() / 2;
                    const QRect inside = box.adjusted(end, 2, -end, -2);
                    const QColor fill = test::mostCommonColour(image.copy(inside));
                    EXPECT_GE(test::strongestContrast(image, inside, fill), ui::kTextContrast)
                        << named.name << " " << control->metaObject()->className() << " "
                        << control->property("variant").toString().toStdString()
                        << (pointedAt ? " pointed at" : "") << " on " << page.name().toStdString()
                        << ", fill " << fill.name().toStdString();
                }
            }
        }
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
