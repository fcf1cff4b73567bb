/*
 * Checks that a CollapsibleCard starts collapsed and that a mouse click, the Return key and an
 * accessibility press each toggle its body. It also checks that the chevron animates only while
 * the card is visible. SetUp puts one card on the fixture's page, adds a label to its body, sets a
 * summary and shows it, so each test begins with a visible, collapsed card.
 */
#include "platform/ui/collapsible_card.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/wait.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace quillory::ui {
namespace {

class CollapsibleCardTest : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        card = new CollapsibleCard(QStringLiteral("학기 설정"), page);
        body = new QLabel(QStringLiteral("1학기 2026. 3. 2. ~ 7. 17."));
        card->bodyLayout()->addWidget(body);
        card->setSummary(QStringLiteral("저장 전 (기본 날짜)"));
        card->show();
    }
    // Queried anew on each call, so every check reads the header's accessible state as it stands
    // after the latest toggle.
    QAccessibleInterface* header() const { return QAccessible::queryAccessibleInterface(card->header()); }

    CollapsibleCard* card = nullptr;
    QLabel* body = nullptr;
};

TEST_F(CollapsibleCardTest, StartsCollapsedShowingItsSummaryAndSaysSoToScreenReaders) {
    EXPECT_FALSE(card->isExpanded());
    EXPECT_FALSE(body->isVisible());
    EXPECT_TRUE(card->header()->summaryLabel()->isVisible());
    ASSERT_NE(header(), nullptr);
    EXPECT_EQ(header()->role(), QAccessible::Button);
    EXPECT_EQ(header()->text(QAccessible::Name), QStringLiteral("학기 설정"));
    EXPECT_EQ(header()->text(QAccessible::Description), QStringLiteral("저장 전 (기본 날짜)"));
    EXPECT_TRUE(header()->state().expandable);
    EXPECT_TRUE(header()->state().collapsed);
    EXPECT_FALSE(header()->state().expanded);
}

TEST_F(CollapsibleCardTest, AClickAKeyOrAScreenReadersPressTogglesTheBody) {
    // The spy spans all three toggles below, and the last check expects exactly one
    // expandedChanged per toggle: click opens, Return closes, press opens, 3 in all.
    QSignalSpy changed(card, &CollapsibleCard::expandedChanged);
    QTest::mouseClick(card->header(), Qt::LeftButton, {}, card->header()->rect().center());
    EXPECT_TRUE(card->isExpanded());
    EXPECT_TRUE(body->isVisible());
    EXPECT_FALSE(card->header()->summaryLabel()->isVisible());
    EXPECT_TRUE(header()->state().expanded);

    // The header takes the focus as a keyboard user would reach it, and Return then collapses the
    // card that the click opened.
    card->header()->setFocus();
    QTest::keyClick(card->header(), Qt::Key_Return);
    EXPECT_FALSE(card->isExpanded());

    header()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(card->isExpanded());
    EXPECT_EQ(changed.size(), 3);
}

// Shown, the chevron turns to its place instead of jumping, either way; unseen, it takes its place at once.
TEST_F(CollapsibleCardTest, TheChevronTurnsWhileShownAndJumpsWhileHidden) {
    CollapsibleCardHeader* header = card->header();
    // The first pass opens to a turn of 180 and the second closes to 0. Right after each click the
    // turn must still differ from the target, which shows it is moving, and waitUntil polls until
    // it arrives.
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "opening" : "closing");
        const qreal target = open ? 180 : 0;
        header->click();
        EXPECT_NE(header->chevronTurn(), target);
        EXPECT_TRUE(test::waitUntil([&] { return header->chevronTurn() == target; }));
    }
    // Once the card is hidden, opening it from the closed state must put the chevron at 180 with
    // no wait.
    card->hide();
    card->setExpanded(true);
    EXPECT_EQ(header->chevronTurn(), 180);
}

}  // namespace
}  // namespace quillory::ui
