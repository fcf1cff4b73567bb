#include "platform/ui/contrast.h"

#include <gtest/gtest.h>

namespace quillory::ui {
namespace {

TEST(ContrastTest, RatiosFollowRelativeLuminance) {
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(0x1F2937), QColor(0x1F2937)), 1.0, 1e-9);
    // The grey that just passes for text on white, and the order of the two colours does not matter.
    EXPECT_NEAR(contrastRatio(QColor(0x767676), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(contrastRatio(Qt::white, QColor(0x767676)), 4.54, 0.01);
}

// Pale pastels on the light theme's pale fills, strong ones that already read, and pastels on dark fills.
TEST(ContrastTest, AReadableToneKeepsItsHueAndChangesOnlyAsFarAsNeeded) {
    const struct {
        QColor tone;
        QColor backdrop;
        double minimum;
    } cases[] = {
        {QColor(0xF2BFA0), QColor(0xFDF7F3), kTextContrast},       // peach on its own tint
        {QColor(0xF2D6A0), QColor(0xFFFFFF), kTextContrast},       // yellow on a card
        {QColor(0xFFEE58), QColor(0xFFFFFF), kLargeTextContrast},  // a symbol
        {QColor(0xC0A0D6), QColor(0xF6F1F9), kTextContrast},
        {QColor(0x6A6C86), QColor(0x202124), kTextContrast},  // too dark on the dark page: lighter
        {QColor(0x059669), QColor(0xFFFFFF), kTextContrast},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tone.name().toStdString());
        const QColor readable = readableOn(c.tone, c.backdrop, c.minimum);
        EXPECT_GE(contrastRatio(readable, c.backdrop), c.minimum);
        EXPECT_LT(contrastRatio(readable, c.backdrop), c.minimum + 0.2);  // no darker than it must be
        EXPECT_NEAR(readable.hslHueF(), c.tone.hslHueF(), 0.01);
        EXPECT_EQ(relativeLuminance(readable) < relativeLuminance(c.tone),
                  relativeLuminance(c.backdrop) > relativeLuminance(c.tone));
    }
    const QColor strong(0x1D4ED8);
    EXPECT_EQ(readableOn(strong, Qt::white), strong);
    EXPECT_EQ(readableOn(QColor(0xFFB5C5), QColor(0x202124)), QColor(0xFFB5C5));
}

}  // namespace
}  // namespace quillory::ui
