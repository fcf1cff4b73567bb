/*
 * Checks SemesterToggle, a two-segment control labelled 1학기 and 2학기. A click only reports the
 * chosen semester through the constructor's callback. The shown selection changes only when the
 * owner calls setSemester. A second test renders the filled style under both themes and samples
 * pixels.
 */
#include "app/shared/widgets/semester_toggle.h"
#include "app/core/theme/app_theme.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

namespace quillory {
namespace {

TEST(SemesterToggleTest, ReportsEveryClickAndShowsWhatTheOwnerPassesBack) {
    QList<int> reported;
    // The callback collects every reported semester, so repeated or unchanged choices would show
    // up as extra entries.
    SemesterToggle toggle(2, [&](int semester) { reported << semester; });
    const auto segments = toggle.findChildren<QAbstractButton*>();
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments[0]->text(), QStringLiteral("1학기"));
    EXPECT_EQ(segments[1]->text(), QStringLiteral("2학기"));
    EXPECT_TRUE(segments[1]->isChecked());

    segments[1]->click();
    segments[0]->click();
    EXPECT_EQ(reported, (QList<int>{2, 1}));
    // Clicking segment 1 would normally check it, but semester() still reads 2. The owner decides
    // the state, and setSemester is what moves the check.
    EXPECT_EQ(toggle.semester(), 2);  // unchanged until the owner says so

    toggle.setSemester(1);
    EXPECT_TRUE(segments[0]->isChecked());
    EXPECT_FALSE(segments[1]->isChecked());
}

TEST(SemesterToggleTest, FilledTheChosenSemesterIsAPillOfTheAccentColour) {
    for (const ui::ThemePtr& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        QWidget host;
        ui::applyTheme(&host, theme);
        // The null callback is acceptable here because no segment is clicked.
        auto* toggle = new SemesterToggle(2, {}, &host);
        toggle->setFilled(true);
        host.show();
        toggle->adjustSize();
        // Drains the event queue so layout and theme styling settle before the widget is grabbed.
        test::drainEvents();
        const auto segments = toggle->findChildren<QAbstractButton*>();
        ASSERT_EQ(segments.size(), 2);
        const QImage picture = toggle->grab().toImage();
        // Just inside each segment's left end, half way down: the fill, clear of the label.
        const auto fillOf = [&](QAbstractButton* segment) {
            const QRect box = segment->geometry();
            // x = left + height/2 is the centre of a rounded end. For a segment 28 pixels high
            // starting at 0, that is x = 14, inside the fill and short of the text.
            return picture.pixelColor(box.left() + box.height() / 2, box.center().y());
        };
        EXPECT_EQ(fillOf(segments[1]), theme->colors.primaryFill);
        // The unchosen segment must not carry the accent fill in either theme.
        EXPECT_NE(fillOf(segments[0]), theme->colors.primaryFill);
    }
}

}  // namespace
}  // namespace quillory
