/*
 * Checks scaledPlacement for a 10,10 origin and a 1280×720 size at four DPI values, each scaled by
 * dpi/96 with fractions cut towards zero.
 */
#include "host/window_placement.h"

#include <gtest/gtest.h>

namespace quillory::host {
namespace {

TEST(WindowPlacementTest, ScalesOriginAndSizeByDpiCuttingTowardsZero) {
    struct Case {
        double dpi;
        QPoint origin;
        QSize size;
    };
    const Case cases[] = {
        {96, QPoint(10, 10), QSize(1280, 720)},
        {120, QPoint(12, 12), QSize(1600, 900)},
        {144, QPoint(15, 15), QSize(1920, 1080)},
        // 10 × 1.75 = 17.5 and 1280 × 1.75 = 2240, 720 × 1.75 = 1260: the half is cut, not rounded.
        {168, QPoint(17, 17), QSize(2240, 1260)},
    };
    // At 120 dpi the factor is 1.25, so the origin 12.5 becomes 12 and the size becomes exactly
    // 1600×900.
    for (const auto& [dpi, origin, size] : cases) {
        const WindowPlacement placement = scaledPlacement(QPoint(10, 10), QSize(1280, 720), dpi);
        EXPECT_EQ(placement.origin, origin) << dpi;
        EXPECT_EQ(placement.size, size) << dpi;
    }
}

}  // namespace
}  // namespace quillory::host
