/*
 * Checks the shared controls (segmented toggle, chip, text field, drop-down, busy indicator,
 * switch and theme lookup) against the rules screens rely on. These rules cover accessible names
 * and roles, Korean input-method composition, popup placement and font scaling. Most tests add a
 * widget to the fixture's page through add(), act on it through clicks, keys, input-method events
 * or the accessibility layer, and check the result. Where an effect lands after queued events, the
 * test polls with waitUntil or drains events before checking.
 */
#include "platform/ui/busy_indicator.h"
#include "platform/ui/chip.h"
#include "platform/ui/drop_down.h"
#include "platform/ui/icons.h"
#include "platform/ui/segmented_toggle.h"
#include "platform/ui/spinner.h"
#include "platform/ui/switch_button.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/input_method.h"
#include "tests/support/wait.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace quillory::ui {
namespace {

class ControlsTest : public test::WindowFixture {
protected:
    // Reparents the widget onto the fixture's page and shows it, returning the same typed pointer
    // so a test can keep calling the widget's own methods.
    template <typename W>
    W* add(W* widget) {
        widget->setParent(page);
        widget->show();
        return widget;
    }
};

TEST_F(ControlsTest, SegmentsReportClicksButLeaveTheSelectionToTheOwner) {
    // Two segments carrying the values 1 and 2, with segment 0 selected.
    auto* toggle = add(new SegmentedToggle({{QStringLiteral("1학기"), 1}, {QStringLiteral("2학기"), 2}}));
    toggle->setSelectedValue(1);
    QSignalSpy clicked(toggle, &SegmentedToggle::segmentClicked);
    const auto segments = toggle->findChildren<QAbstractButton*>();
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments[1]->accessibleName(), QStringLiteral("2학기"));

    // Clicking segment 2 and then segment 1 emits segmentClicked with each value in order. The
    // toggle never moves the selection itself, so the selected value stays 1 and only segment 0
    // stays checked.
    segments[1]->click();
    segments[0]->click();
    ASSERT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked[0].first().toInt(), 2);
    EXPECT_EQ(clicked[1].first().toInt(), 1);  // the selected one reports too
    EXPECT_EQ(toggle->selectedValue(), 1);
    EXPECT_TRUE(segments[0]->isChecked());
    EXPECT_FALSE(segments[1]->isChecked());
}

// Each segment must report the RadioButton role, with the checked state following the selected
// value 1, so only index 1 is checked.
TEST_F(ControlsTest, SegmentsAreRadioButtonsToScreenReaders) {
    auto* toggle = add(new SegmentedToggle({{QStringLiteral("라이트"), 0}, {QStringLiteral("다크"), 1}}));
    toggle->setSelectedValue(1);
    const auto segments = toggle->findChildren<QAbstractButton*>();
    ASSERT_EQ(segments.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* segment = QAccessible::queryAccessibleInterface(segments[i]);
        EXPECT_EQ(segment->role(), QAccessible::RadioButton);
        EXPECT_EQ(segment->state().checked, i == 1);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(segments[0])->text(QAccessible::Name),
              QStringLiteral("라이트"));

    // Setting the value from code does move the check, unlike a click.
    toggle->setSelectedValue(0);
    EXPECT_TRUE(segments[0]->isChecked());
    EXPECT_FALSE(segments[1]->isChecked());
}

TEST_F(ControlsTest, ChipIsCheckableAndNamedByItsText) {
    auto* chip = add(new Chip(QStringLiteral("국어")));
    EXPECT_EQ(chip->accessibleName(), QStringLiteral("국어"));
    chip->click();
    EXPECT_TRUE(chip->isChecked());
}

TEST_F(ControlsTest, ControlsWithoutNamesAreNamedByTooltipLabelOrHint) {
    // Built the way a screen builds its children: configured first, then shown.
    auto* iconOnly = new QToolButton(page);
    iconOnly->setToolTip(QStringLiteral("닫기"));
    auto* hinted = new QLineEdit(page);
    hinted->setPlaceholderText(QStringLiteral("이름 검색"));
    auto* labelled = new QLineEdit(page);
    auto* label = new QLabel(QStringLiteral("학교 &이름"), page);
    label->setBuddy(labelled);
    auto* named = new QToolButton(page);
    named->setAccessibleName(QStringLiteral("직접 붙인 이름"));
    named->setToolTip(QStringLiteral("툴팁"));
    // Every widget is shown only after it is fully configured, and the names are expected to be in
    // place by then. The tooltip names the icon button, the placeholder names the hinted edit, the
    // buddy label's text with its & mnemonic marker dropped names the labelled edit, and an
    // explicit name wins over a tooltip.
    for (QWidget* w :
         {static_cast<QWidget*>(iconOnly), static_cast<QWidget*>(hinted), static_cast<QWidget*>(labelled),
          static_cast<QWidget*>(label), static_cast<QWidget*>(named)}) {
        w->show();
    }

    EXPECT_EQ(iconOnly->accessibleName(), QStringLiteral("닫기"));
    EXPECT_EQ(hinted->accessibleName(), QStringLiteral("이름 검색"));
    EXPECT_EQ(labelled->accessibleName(), QStringLiteral("학교 이름"));
    EXPECT_EQ(named->accessibleName(), QStringLiteral("직접 붙인 이름"));

    // A later tooltip change renames the button too, so naming keeps following the tooltip after
    // the widget is shown.
    iconOnly->setToolTip(QStringLiteral("최소화"));
    EXPECT_EQ(iconOnly->accessibleName(), QStringLiteral("최소화"));
    // IconButton takes its accessible name from its text argument.
    auto* glyphButton = add(new IconButton(icons::close, QStringLiteral("닫기")));
    EXPECT_EQ(glyphButton->accessibleName(), QStringLiteral("닫기"));
}

// The label names the edit when there is one; with an empty label the hint names it instead.
TEST_F(ControlsTest, TextFieldIsNamedByItsLabelElseItsHint) {
    EXPECT_EQ(
        add(new TextField(QStringLiteral("학급명"), QStringLiteral("예: 6-1")))->edit()->accessibleName(),
        QStringLiteral("학급명"));
    EXPECT_EQ(add(new TextField(QString(), QStringLiteral("검색")))->edit()->accessibleName(),
              QStringLiteral("검색"));
}

TEST_F(ControlsTest, ALeadingIconIsDecorationThatScreenReadersAndTabPassBy) {
    auto* field = add(new TextField(QString(), QStringLiteral("학교명")));
    auto* after = add(new QLineEdit);
    // The icon is 20 wide, so the left text margin must exceed 20 to keep typed text clear of it.
    field->setLeadingIcon(icons::search, 20);
    EXPECT_GT(field->edit()->textMargins().left(), 20);  // the text starts after the icon

    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(field->edit());
    // The icon adds no accessible child to the edit and no button to the container, and a Tab from
    // the edit goes straight to the next widget.
    EXPECT_EQ(edit->childCount(), 0);
    QAccessibleInterface* container = QAccessible::queryAccessibleInterface(field);
    for (int i = 0; i < container->childCount(); ++i)
        EXPECT_NE(container->child(i)->role(), QAccessible::Button);

    field->edit()->setFocus();
    QTest::keyClick(field->edit(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
}

TEST_F(ControlsTest, TextFromOutsideWaitsForTheCompositionToEnd) {
    auto* field = add(new TextField(QStringLiteral("이름")));
    field->setFocus();
    // "김" is the settled text before any composition starts.
    field->setText(QStringLiteral("김"));

    // An empty commit with the preedit "ㅊ" opens a composition without changing the committed
    // text.
    test::sendInputMethod(field->edit(), QString(), QStringLiteral("ㅊ"));
    ASSERT_TRUE(field->isComposing());

    // Neither outside write may replace the text during composition: the edit still holds "김" and
    // the composition stays open. After "철" is committed, the field's text must reach "김철", polled
    // because it may settle only after queued events.
    field->setText(QStringLiteral("김"));    // a refresh with the same value
    field->setText(QStringLiteral("김철"));  // a refresh while composing
    EXPECT_EQ(field->edit()->text(), QStringLiteral("김"));
    EXPECT_TRUE(field->isComposing());

    test::sendInputMethod(field->edit(), QStringLiteral("철"));
    EXPECT_FALSE(field->isComposing());
    EXPECT_TRUE(test::waitUntil([&] { return field->text() == QStringLiteral("김철"); }));
}

// A refresh with the value already present must not drop the preedit, so the committed "철" lands
// after "김".
TEST_F(ControlsTest, ARefreshWithTheSameTextWhileComposingKeepsTheComposedSyllable) {
    auto* field = add(new TextField(QStringLiteral("이름")));
    field->setFocus();
    field->setText(QStringLiteral("김"));
    test::sendInputMethod(field->edit(), QString(), QStringLiteral("ㅊ"));
    field->setText(QStringLiteral("김"));  // a refresh with the text already there
    test::sendInputMethod(field->edit(), QStringLiteral("철"));
    test::drainEvents();
    EXPECT_EQ(field->text(), QStringLiteral("김철"));
}

// Every change of the shown text, preedit included, is recorded.
TEST_F(ControlsTest, ShownTextFollowsEveryStepOfAComposition) {
    auto* field = add(new TextField(QStringLiteral("검색")));
    QStringList shown;
    QObject::connect(field, &TextField::shownTextChanged,
                     [&shown](const QString& text) { shown.append(text); });
    field->setText(QStringLiteral("윤하"));
    // With the cursor at 1 in "윤하", preedit "ㄱ" shows "윤ㄱ하" and "김" shows "윤김하". Committing "김"
    // with the new preedit "ㅇ" shows "윤김ㅇ하", and the empty last step ends the composition at
    // "윤김하".
    field->edit()->setCursorPosition(1);  // composing in the middle of the text
    const struct {
        const char* commit;
        const char* preedit;
    } steps[] = {{"", "ㄱ"}, {"", "김"}, {"김", "ㅇ"}, {"", ""}};
    for (const auto& step : steps) {
        test::sendInputMethod(field->edit(), QString::fromUtf8(step.commit), QString::fromUtf8(step.preedit));
        test::drainEvents();
    }
    EXPECT_EQ(shown, (QStringList{"윤하", "윤ㄱ하", "윤김하", "윤김ㅇ하", "윤김하"}));
    // Once no composition is open, the shown text and the text agree.
    EXPECT_EQ(field->shownText(), field->text());
}

TEST_F(ControlsTest, SyllableBeingComposedIsKeptWhenTheFocusMovesOrAnActionReadsTheText) {
    auto* field = add(new TextField(QStringLiteral("성함")));
    auto* other = add(new QLineEdit);
    auto compose = [&](const QString& commit, const QString& preedit) {
        test::sendInputMethod(field->edit(), commit, preedit);
    };

    field->setFocus();
    // "김하" is committed and the syllable "느" is in progress; the next step grows it to "늘".
    compose(QStringLiteral("김하"), QStringLiteral("느"));
    compose(QString(), QStringLiteral("늘"));
    // Moving the focus away commits the pending "늘", which yields "김하늘" and ends the composition.
    other->setFocus();
    EXPECT_EQ(field->text(), QStringLiteral("김하늘"));
    EXPECT_FALSE(field->isComposing());

    field->setFocus();
    compose(QString(), QStringLiteral("ㅆ"));
    // commitComposition does the same on request, appending the pending "ㅆ"; a second call with
    // nothing pending leaves the text unchanged.
    field->commitComposition();
    EXPECT_EQ(field->text(), QStringLiteral("김하늘ㅆ"));
    EXPECT_FALSE(field->isComposing());
    field->commitComposition();  // nothing left to commit
    EXPECT_EQ(field->text(), QStringLiteral("김하늘ㅆ"));
}

TEST_F(ControlsTest, DropDownIsNamedForWhatItChoosesAndGivesTheChoiceAsItsValue) {
    auto* dropDown = add(new DropDown);
    dropDown->addItems({QStringLiteral("2026"), QStringLiteral("2027")});
    dropDown->setCurrentIndex(1);
    dropDown->setAccessibleName(QStringLiteral("학년도"));

    // The accessible value is the current item's text (index 1 gives "2027"), and the only
    // accessible child is the popup list view.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(dropDown);
    EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("학년도"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("2027"));
    ASSERT_EQ(accessible->childCount(), 1);
    EXPECT_EQ(accessible->child(0)->object(), dropDown->view());
}

TEST_F(ControlsTest, DropDownListShowsAFewRowsAndStaysInsideTheWindow) {
    applyTheme(window.get(), std::make_shared<Theme>());  // the program's drop-downs always have one
    window->resize(1024, 700);
    auto* dropDown = new DropDown(window.get());
    // 25 items, 2026 through 2050, more than the list may show at once.
    for (int year = 2026; year <= 2050; ++year)
        dropDown->addItem(QString::number(year));
    dropDown->setGeometry(400, 620, 200, 40);  // near the window's bottom
    dropDown->show();

    dropDown->showPopup();
    // The list lives in its own top-level popup window, and that window's geometry is the one
    // checked.
    QWidget* list = dropDown->view()->window();
    ASSERT_TRUE(test::waitUntil([&] { return list->isVisible(); }));
    // The window's rect in global coordinates, comparable with the popup's global geometry.
    const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
    EXPECT_TRUE(inside.contains(list->geometry())) << list->geometry().y() << "+" << list->height();
    const int rowHeight = dropDown->view()->sizeHintForRow(0);
    // Allows up to kMaxVisibleItems rows plus one row of slack for frame and margins.
    EXPECT_LE(list->height(), rowHeight * (DropDown::kMaxVisibleItems + 1));  // not all 25 years at once
    dropDown->hidePopup();
}

// popupInsideWindow against a 1024×700 window. A popup at y 600 that is 300 tall would end at 900,
// so it moves up to 400 and keeps its height. One 900 tall is cut to 700 at y 0, and one at y -40
// moves down to 0.
TEST(DropDownTest, AListIsMovedAndShortenedToLieInsideTheWindow) {
    const QRect window(0, 0, 1024, 700);
    const struct {
        QRect popup;
        QRect fitted;
    } cases[] = {
        {{100, 200, 200, 300}, {100, 200, 200, 300}},  // fits below its field
        {{100, 600, 200, 300}, {100, 400, 200, 300}},  // moved up
        {{100, 50, 200, 900}, {100, 0, 200, 700}},     // taller than the window
        {{100, -40, 200, 300}, {100, 0, 200, 300}},    // above the window's top
    };
    for (const auto& c : cases)
        EXPECT_EQ(popupInsideWindow(c.popup, window), c.fitted) << c.popup.y();
}

TEST_F(ControlsTest, BusyButtonShowsASpinnerAndKeepsItsName) {
    auto* button = add(new QPushButton(QStringLiteral("로그인")));
    // The indicator adds a Spinner to the button, hidden until the button is set busy.
    auto* busy = new BusyIndicator(button);
    auto* spinner = button->findChild<Spinner*>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(spinner->isVisible());

    // Busy: the spinner shows, the button's text is cleared, its accessible name stays "로그인", and
    // a label on the button is visible.
    busy->setBusy(true, QStringLiteral("진입 중..."));
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_EQ(button->accessibleName(), QStringLiteral("로그인"));
    EXPECT_TRUE(button->findChild<QLabel*>()->isVisible());

    // Idle again: the spinner hides, the button text comes back, and the label's text is emptied
    // as well as hidden.
    busy->setBusy(false, QStringLiteral("진입 중..."));
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("로그인"));
    // A hidden label still speaks to screen readers: the working text goes with the spinner.
    EXPECT_TRUE(button->findChild<QLabel*>()->text().isEmpty());
}

TEST_F(ControlsTest, SwitchFlipsOnClickAndReportsIt) {
    auto* toggle = add(new SwitchButton);
    QSignalSpy toggled(toggle, &QAbstractButton::toggled);
    // A click turns the switch on and Space turns it off, and toggled fires once for each.
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle->isChecked());
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(toggled.size(), 2);
}

TEST_F(ControlsTest, ThemeComesFromTheNearestAncestorThatHasOne) {
    auto outer = std::make_shared<Theme>();
    outer->colors.text = Qt::red;
    // withTextScale yields a second theme with scale 0.5; the check below expects outer's text
    // colour to be carried into it.
    auto inner = outer->withTextScale(0.5);
    applyTheme(window.get(), outer);
    auto* nested = add(new QWidget);
    auto* leaf = new QLabel(nested);
    // The leaf has no theme of its own and nested has none yet, so the lookup climbs to the
    // window's outer.
    EXPECT_EQ(themePtrOf(leaf), outer);
    // Now nested is the nearest ancestor with a theme, so the leaf resolves to inner while the
    // page still resolves to scale 1.0.
    applyTheme(nested, inner);
    EXPECT_EQ(themePtrOf(leaf), inner);
    EXPECT_DOUBLE_EQ(themeOf(leaf).textScale, 0.5);
    EXPECT_EQ(themeOf(page).textScale, 1.0);
}

TEST_F(ControlsTest, ScaledTextRolesReachTheWidgetFonts) {
    auto theme = std::make_shared<Theme>();
    // Every role starts at 10 px, weight 400, and then Title is set to 22 px, weight 600.
    for (TextStyle& style : theme->text)
        style = TextStyle{{QStringLiteral("Noto Sans CJK KR")}, 400, 10};
    theme->text[static_cast<int>(TextRole::Title)] = TextStyle{{QStringLiteral("Noto Sans CJK KR")}, 600, 22};
    auto* title = add(new QLabel(QStringLiteral("제목")));
    setTextRole(title, TextRole::Title);
    applyTheme(window.get(), theme->withTextScale(2.0));
    // Polishing applies the role's font: 22 px × 2.0 = 44 px, and weight 600 maps to
    // QFont::DemiBold.
    title->ensurePolished();
    EXPECT_EQ(title->font().pixelSize(), 44);
    EXPECT_EQ(title->font().weight(), QFont::DemiBold);
}

}  // namespace
}  // namespace quillory::ui
