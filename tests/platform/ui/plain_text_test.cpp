#include "platform/ui/plain_text.h"

#include "platform/ui/chip.h"
#include "platform/ui/collapsible_card.h"
#include "platform/ui/icons.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/segmented_toggle.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/memory_ceiling.h"
#include "tests/support/tool_tips.h"
#include "tests/support/wait.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

namespace quillory::ui {
namespace {

const QString kName = QStringLiteral("R&D 모임");

QString spoken(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    return reader ? reader->text(text) : QString();
}

class PlainTextTest : public test::WindowFixture {
protected:
    // Alt+D pressed in a field beside the buttons of `box`: a mnemonic "&D" would press one.
    static void pressAltD(QWidget* box) {
        auto* field = new QLineEdit(box);
        field->show();
        field->setFocus();
        ASSERT_TRUE(test::waitUntil([&] { return QApplication::focusWidget() == field; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    }
    static QCoro::Task<> choose(QWidget* anchor, std::optional<QVariant>* out) {
        auto choosing = popupMenu(anchor, {{kName, 1}, {QStringLiteral("기타"), 2}});
        *out = co_await choosing;
    }
};

TEST_F(PlainTextTest, ANameWithAnAmpersandOnAButtonReadsAsTypedAndIsNoShortcut) {
    const struct {
        const char* name;
        std::function<QAbstractButton*(QWidget*)> make;
    } cases[] = {
        {"drawn by the style", [](QWidget* box) { return new QPushButton(mnemonicEscaped(kName), box); }},
        {"chip", [](QWidget* box) { return new Chip(kName, box); }},
        {"card header",
         [](QWidget* box) { return (new CollapsibleCard(kName, box))->findChild<CollapsibleCardHeader*>(); }},
        {"segment",
         [](QWidget* box) {
             auto* toggle = new SegmentedToggle({{kName, 1}, {QStringLiteral("기타"), 2}}, box);
             return toggle->findChildren<QAbstractButton*>().first();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = new QWidget(page);  // one button at a time: a shortcut two buttons share presses neither
        QAbstractButton* button = c.make(box);
        box->show();
        EXPECT_EQ(spoken(button, QAccessible::Name), kName);
        pressAltD(box);
        // A mnemonic presses its button at once and clicks it a moment later.
        EXPECT_FALSE(button->isDown());
        delete box;
    }
}

TEST_F(PlainTextTest, AMenuEntryWithAnAmpersandIsChosenOnlyAsAWhole) {
    auto* anchor = new QPushButton(QStringLiteral("더보기"), page);
    anchor->show();
    std::optional<QVariant> chosen;
    choose(anchor, &chosen);
    QPointer<QMenu> menu;
    ASSERT_TRUE(test::waitUntil([&] {
        menu = anchor->findChild<QMenu*>();
        return menu && menu->isVisible();
    }));
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(menu)->child(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(QAccessible::Name), kName);

    // In an open menu, which has the keyboard, a mnemonic's letter alone chooses its entry.
    ASSERT_EQ(QApplication::activePopupWidget(), menu.data());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
    test::drainEvents();
    EXPECT_FALSE(chosen.has_value());
    if (menu)
        menu->hide();
    ASSERT_TRUE(test::waitUntil([&] { return chosen.has_value(); }));
    EXPECT_FALSE(chosen->isValid());
}

// A widget that shows its tooltip itself, as a painted grid shows one per cell.
class OwnToolTip : public QWidget {
public:
    OwnToolTip(QString text, QWidget* parent) : QWidget(parent), text_(std::move(text)) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return QWidget::event(event);
        showPlainToolTip(static_cast<QHelpEvent*>(event)->globalPos(), text_, this);
        return true;
    }

private:
    QString text_;
};

// Qt's tooltip guesses markup in its text; in this application a mouse resting on any widget shows its
// tooltip as typed, and a screen reader reads it as typed, escaped nowhere.
TEST_F(PlainTextTest, ATooltipShowsAndDescribesItsTextAsTyped) {
    const QString texts[] = {
        QStringLiteral("정하준 비고 초기화"),
        QStringLiteral("<b>굵은</b> & <h1>큰제목</h1>"),
        QStringLiteral("a & b"),
        QStringLiteral("<b>"),
        QStringLiteral("&lt;b&gt; 그대로"),
        QStringLiteral("첫 줄\n<b>둘째 줄</b>"),
        QStringLiteral("그림 <img src=\"/dev/zero\">"),
    };
    const struct {
        const char* name;
        std::function<QWidget*(QWidget*, const QString&)> make;  // the widget to rest on
    } holders[] = {
        {"a label",
         [](QWidget* box, const QString& text) {
             auto* label = new QLabel(QStringLiteral("항목"), box);
             label->setToolTip(text);
             return label;
         }},
        {"an icon button",
         [](QWidget* box, const QString& text) { return new IconButton(icons::close, text, box); }},
        {"a part without one of its own",
         [](QWidget* box, const QString& text) {
             box->setToolTip(text);
             return new QLabel(QStringLiteral("항목"), box);
         }},
        {"a widget showing its own",
         [](QWidget* box, const QString& text) { return new OwnToolTip(text, box); }},
    };
    test::MemoryCeiling memory(512);  // Qt's own tooltip would read the endless file until the program died
    for (const QString& text : texts) {
        for (const auto& holder : holders) {
            SCOPED_TRACE(text.toStdString() + " on " + holder.name);
            memory.step(QStringLiteral("Resting on %1 with %2").arg(QString::fromUtf8(holder.name), text));
            auto* box = new QWidget(page);
            QWidget* widget = holder.make(box, text);
            box->show();
            ASSERT_TRUE(test::hover(widget));
            EXPECT_EQ(test::shownToolTip().simplified(), text.simplified());
            if (widget->toolTip() == text) {  // a screen reader describes the widget by it
                EXPECT_EQ(spoken(widget, QAccessible::Description), text);
            }
            delete box;
        }
    }
    // An icon button is named by its tooltip.
    auto* button = new IconButton(icons::close, texts[1], page);
    EXPECT_EQ(spoken(button, QAccessible::Name), texts[1]);
}

TEST_F(PlainTextTest, APlainLabelNeverLoadsAPictureNamedInItsText) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.png"));
    QImage big(400, 400, QImage::Format_RGB32);
    big.fill(Qt::red);
    ASSERT_TRUE(big.save(path));
    const QString typed = QStringLiteral("그림 <img src=\"%1\">").arg(path);

    QLabel* label = plainLabel(typed, page);
    label->show();
    EXPECT_EQ(label->text(), typed);
    EXPECT_LT(label->sizeHint().height(), 100);
}

}  // namespace
}  // namespace quillory::ui
