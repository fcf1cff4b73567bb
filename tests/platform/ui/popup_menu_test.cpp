/*
 * Tests popupMenu, which opens a QMenu as a child of the anchor. It resolves with the chosen
 * entry's data, or with an invalid QVariant when the menu closes with nothing chosen.
 */
#include "platform/ui/popup_menu.h"
#include "platform/ui/modal_host.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/wait.h"

#include <QMenu>
#include <QPushButton>

namespace quillory::ui {
namespace {

class PopupMenuTest : public test::WindowFixture {
protected:
    // The result is written through out, so the caller's optional must outlive the menu.
    static QCoro::Task<> choose(QWidget* anchor, std::optional<QVariant>* out) {
        auto chosen = popupMenu(anchor, {{QStringLiteral("수정"), QStringLiteral("edit")},
                                         {QStringLiteral("삭제"), QStringLiteral("delete")}});
        *out = co_await chosen;
    }
};

TEST_F(PopupMenuTest, ResolvesWithTheChosenItemOrNothing) {
    auto* anchor = new QPushButton(QStringLiteral("더보기"), page);
    anchor->show();
    // The empty pick is the close-without-choosing case; an invalid QVariant's toString is empty,
    // so the same check at the end covers both cases.
    for (const QString& pick : {QStringLiteral("delete"), QString()}) {
        std::optional<QVariant> result;
        choose(anchor, &result);
        QMenu* menu = nullptr;
        ASSERT_TRUE(test::waitUntil([&] {
            menu = anchor->findChild<QMenu*>();
            return menu && menu->isVisible();
        }));
        EXPECT_TRUE(isInsidePopup(menu));
        if (pick.isEmpty()) {
            menu->hide();
        } else {
            for (QAction* action : menu->actions()) {
                if (action->data() == pick)
                    action->trigger();
            }
            // The menu is also hidden after a trigger, and the triggered choice must still be the
            // result.
            menu->hide();
        }
        ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result->toString(), pick);
        // The menu is removed from the anchor once settled, so the next iteration finds a fresh
        // one.
        EXPECT_TRUE(test::waitUntil([&] { return anchor->findChild<QMenu*>() == nullptr; }));
    }
}

}  // namespace
}  // namespace quillory::ui
