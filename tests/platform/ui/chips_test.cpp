/*
 * Checks chip colouring and the flow layout that wraps chips. chipColors picks fill, outline, text
 * colour and weight from a theme, an optional tint, and the selected and enabled flags; a fixed
 * theme with distinct colours lets each expected colour be traced to its source. The widget tests
 * check that a tinted chip stays checkable and named by its text, that a leading symbol widens it,
 * and that FlowLayout wraps visible items by available width and aligns each item vertically
 * within its line.
 */
#include "platform/ui/chip.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/theme.h"
#include "tests/platform/ui/window_fixture.h"

#include <QList>

namespace quillory::ui {
namespace {

Theme plainTheme() {
    // Distinct colours for every role used below, so each expected colour identifies its source.
    Theme theme;
    theme.colors.surfaceAlt = QColor("#2a2a2a");
    theme.colors.border = QColor("#3a3a3a");
    theme.colors.text = QColor("#eeeeee");
    theme.colors.textTertiary = QColor("#777777");
    theme.colors.primary = QColor("#4f7cff");
    theme.colors.primaryFill = QColor("#3a5fd0");
    theme.colors.onPrimary = QColor("#ffffff");
    return theme;
}

TEST(ChipColorsTest, ATintColoursOnlyTheSelectedChip) {
    const Theme theme = plainTheme();
    const QColor lavender("#c8b6ff");
    const ChipTint filled{lavender};
    const ChipTint soft{lavender, ChipTint::Style::Soft};
    QColor lavenderAt30 = lavender;
    lavenderAt30.setAlphaF(0.30);
    // Expected text colour on a selected filled tint that names no text colour.
    const QColor darkText(0x20, 0x21, 0x24);
    // An invalid colour, expected where a chip has no outline.
    const QColor none;

    // Untinted chips use primaryFill and onPrimary when selected, surfaceAlt and text otherwise,
    // with no outline. A selected tinted chip takes the tint as fill and outline; a soft tint
    // fills at 30% alpha and writes in the tint, bold. Unselected, a tinted chip looks plain but
    // is outlined in border; disabled, its text uses textTertiary. A tinted style with its own
    // alpha fills at that alpha and writes in the theme's text colour, not the colour given in the
    // tint.
    const struct {
        const char* name;
        std::optional<ChipTint> tint;
        bool selected;
        bool enabled;
        ChipColors expected;
    } cases[] = {
        {"plain, selected", std::nullopt, true, true, {QColor("#3a5fd0"), none, QColor("#ffffff")}},
        {"plain", std::nullopt, false, true, {QColor("#2a2a2a"), none, QColor("#eeeeee")}},
        {"filled tint, selected", filled, true, true, {lavender, lavender, darkText}},
        {"soft tint, selected", soft, true, true, {lavenderAt30, lavender, lavender, QFont::Bold}},
        {"tinted, not selected",
         filled,
         false,
         true,
         {QColor("#2a2a2a"), QColor("#3a3a3a"), QColor("#eeeeee")}},
        {"tinted, disabled", filled, true, false, {lavender, lavender, QColor("#777777")}},
        {"tint for a colour not to write in, selected",
         ChipTint{lavender, ChipTint::Style::Tinted, darkText, 0.30},
         true,
         true,
         {lavenderAt30, lavender, QColor("#eeeeee"), QFont::Bold}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChipColors colors = chipColors(theme, c.tint, c.selected, c.enabled);
        EXPECT_EQ(colors.fill, c.expected.fill);
        EXPECT_EQ(colors.outline, c.expected.outline);
        EXPECT_EQ(colors.text, c.expected.text);
        EXPECT_EQ(colors.weight, c.expected.weight);
    }
}

TEST(ChipColorsTest, ASubjectColourSetGivesItsOwnTextColour) {
    // A filled tint with its own text colour: the selected chip writes in that colour.
    const ChipTint subject{QColor("#ffe0b2"), ChipTint::Style::Filled, QColor("#5d4037")};
    EXPECT_EQ(chipColors(plainTheme(), subject, true, true).text, QColor("#5d4037"));
}

class ChipFlowTest : public test::WindowFixture {};

TEST_F(ChipFlowTest, ATintedChipIsStillACheckableChipNamedByItsText) {
    auto* chip = new Chip(QStringLiteral("국어"), page);
    chip->setTint(ChipTint{QColor("#a5d6a7")});
    chip->show();
    // Clicking toggles the check state as for an untinted chip.
    chip->click();
    EXPECT_TRUE(chip->isChecked());
    EXPECT_EQ(chip->accessibleName(), QStringLiteral("국어"));
    EXPECT_EQ(chip->tint()->color, QColor("#a5d6a7"));
}

TEST_F(ChipFlowTest, ALeadingSymbolWidensTheChipButNotItsName) {
    auto* chip = new Chip(QStringLiteral("질병"), page);
    const int plain = chip->sizeHint().width();
    QFont symbolFont;
    symbolFont.setPixelSize(16);
    // The symbol adds width; the accessible name stays the chip's text.
    chip->setLeading(ChipLeading{QStringLiteral("\u2661"), QColor("#ff8fab"), symbolFont});
    EXPECT_GT(chip->sizeHint().width(), plain);
    EXPECT_EQ(chip->accessibleName(), QStringLiteral("질병"));
}

TEST_F(ChipFlowTest, ChipsWrapOntoNewLinesAndTheHeightFollowsTheWidth) {
    auto* holder = new QWidget(page);
    auto* flow = new FlowLayout(holder, 8, 8);
    QList<QWidget*> chips;
    for (int i = 0; i < 5; ++i) {
        auto* chip = new QWidget(holder);
        chip->setFixedSize(60, 20);
        flow->addWidget(chip);
        chips.append(chip);
    }
    // A hidden item takes no space: the sizes below count only the five visible chips.
    auto* hidden = new QWidget(holder);
    hidden->setFixedSize(60, 20);
    hidden->hide();
    flow->addWidget(hidden);

    // Width is 5 × 60 plus four 8-pixel gaps = 332.
    EXPECT_EQ(flow->sizeHint(), QSize(5 * 60 + 4 * 8, 20));  // one line when nothing wraps
    EXPECT_TRUE(flow->hasHeightForWidth());
    // At 200, three chips need 60 + 8 + 60 + 8 + 60 = 196 and a fourth would need 264, so lines of
    // three and two give 48.
    EXPECT_EQ(flow->heightForWidth(200), 20 + 8 + 20);     // three, then two
    // At 130 two chips fit in 128, so lines of 2, 2 and 1 give 76.
    EXPECT_EQ(flow->heightForWidth(130), 3 * 20 + 2 * 8);  // two per line
    EXPECT_EQ(flow->heightForWidth(40), 5 * 20 + 4 * 8);   // narrower than a chip: one per line

    flow->setGeometry(QRect(0, 0, 200, 48));
    // Each column is 60 + 8 = 68 further right; the second line starts at 20 + 8 = 28.
    const QList<QPoint> expected{{0, 0}, {68, 0}, {136, 0}, {0, 28}, {68, 28}};
    for (int i = 0; i < chips.size(); ++i)
        EXPECT_EQ(chips[i]->geometry().topLeft(), expected[i]) << "chip " << i;
    // Wrapped chips keep their fixed width.
    EXPECT_EQ(chips[4]->width(), 60);
}

TEST_F(ChipFlowTest, ItemsSitAtTheirAlignmentWithinTheirLine) {
    auto* holder = new QWidget(page);
    auto* flow = new FlowLayout(holder, 8, 8);
    const auto add = [&](int height, Qt::Alignment alignment) {
        auto* item = new QWidget(holder);
        item->setFixedSize(40, height);
        flow->addWidget(item);
        flow->setAlignment(item, alignment);
        return item;
    };
    // The tallest item sets the line height to 40; items with no alignment sit at the top.
    QWidget* tall = add(40, {});
    QWidget* top = add(10, {});
    QWidget* middle = add(10, Qt::AlignVCenter);
    QWidget* bottom = add(10, Qt::AlignBottom);
    QWidget* nextLine = add(10, Qt::AlignBottom);  // alone on its line: nothing to move by

    // Exactly wide enough for four 40-pixel items and three gaps: 184.
    flow->setGeometry(QRect(0, 0, 4 * 40 + 3 * 8, 58));
    EXPECT_EQ(tall->y(), 0);
    EXPECT_EQ(top->y(), 0);
    // Centred: (40 − 10) / 2 = 15.
    EXPECT_EQ(middle->y(), 15);
    // Bottom-aligned: 40 − 10 = 30.
    EXPECT_EQ(bottom->y(), 30);
    // The next line starts below the 40-pixel line plus an 8-pixel gap: 48.
    EXPECT_EQ(nextLine->geometry().topLeft(), QPoint(0, 48));
}

}  // namespace
}  // namespace quillory::ui
