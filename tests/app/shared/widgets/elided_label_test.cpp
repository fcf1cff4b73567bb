#include "app/shared/widgets/elided_label.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Given the width it asks for, a label shows its whole text, also in a font whose advances fall between
// whole pixels; given less, it is cut with "…".
TEST(ElidedLabelTest, ItsOwnWidthHoldsTheWholeText) {
    for (const double pointSize : {12.3, 13.7, 17.1, 18.0, 21.3}) {
        SCOPED_TRACE(pointSize);
        ElidedLabel label(QStringLiteral("슬기로운생활"));
        QFont font = label.font();
        font.setPointSizeF(pointSize);
        label.setFont(font);
        label.show();  // a shown label hears of each resize at once
        label.resize(label.sizeHint());
        EXPECT_EQ(label.text(), QStringLiteral("슬기로운생활"));
        label.resize(label.sizeHint().width() / 2, label.height());
        EXPECT_EQ(label.text().back(), QChar(0x2026)) << label.text().toStdString();
    }
}

}  // namespace
}  // namespace quillory
