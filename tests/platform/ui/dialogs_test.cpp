/*
 * Tests the dialog layer: showDialog places a Dialog on a ModalLayer over the page and returns a
 * coroutine task that resolves with the pressed closing button's result, or with an invalid
 * QVariant when the dialog is dismissed. The fixture's open() starts that task through collect(),
 * which writes the result into a shared optional. A test can then poll that optional with
 * waitUntil while events run. Further tests cover confirm, the bottom sheet, leading-button
 * wrapping, an installed Presenter, focus handling, theme placement and plain-text titles.
 */
#include "platform/ui/dialogs.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/modal_host.h"
#include "platform/ui/text_area.h"
#include "platform/ui/theme.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/wait.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace quillory::ui {
namespace {

using test::waitUntil;

class DialogsTest : public test::WindowFixture {
protected:
    // Starts showing the dialog; the returned flag turns true when its result arrived.
    std::shared_ptr<std::optional<QVariant>> open(Dialog* dialog) {
        // The optional is shared between the test and the collect coroutine, which writes to it
        // only after open has returned, so neither side may own it alone.
        auto result = std::make_shared<std::optional<QVariant>>();
        // The task collect returns is not kept. The tests check openDialogs right after open, so
        // they rely on showDialog having placed the dialog before its first suspension.
        collect(showDialog(page, dialog), result);
        return result;
    }

    // Takes the shared pointer by value, so the coroutine frame keeps the storage alive however
    // long the dialog stays open.
    static QCoro::Task<> collect(QCoro::Task<QVariant> task,
                                 std::shared_ptr<std::optional<QVariant>> result) {
        *result = co_await task;
    }

    // Builds a Confirmation from title, message, confirming label, cancelling label and a final
    // flag set to true. The bool is written through answer, so the caller's optional must outlive
    // the dialog; the test waits for it before leaving each loop iteration.
    static QCoro::Task<> askToDelete(QWidget* context, std::optional<bool>* answer) {
        auto asked = confirm(context, {QStringLiteral("삭제할까요?"), QStringLiteral("되돌릴 수 없어요."),
                                       QStringLiteral("삭제"), QStringLiteral("취소"), true});
        *answer = co_await asked;
    }

    // Returns an unparented, unshown Dialog with one text field and a single closing button whose
    // result is the string "saved".
    Dialog* withField(const QString& title) {
        auto* dialog = new Dialog(title);
        dialog->contentLayout()->addWidget(new QLineEdit);
        dialog->addClosingButton(QStringLiteral("저장"), Dialog::ButtonStyle::Filled,
                                 QStringLiteral("saved"));
        return dialog;
    }
};

TEST_F(DialogsTest, ButtonEndsTheDialogWithItsResultAndRemovesTheLayer) {
    auto result = open(withField(QStringLiteral("편집")));
    ASSERT_EQ(openDialogs(page).size(), 1);
    Dialog* dialog = openDialogs(page).first();
    EXPECT_EQ(dialog->accessibleName(), QStringLiteral("편집"));

    // withField adds exactly one button, so findChild returns the closing one.
    dialog->findChild<QPushButton*>()->click();
    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
    EXPECT_EQ(**result, QVariant(QStringLiteral("saved")));
    EXPECT_TRUE(openDialogs(page).isEmpty());
    // The layer's removal is waited for rather than checked at once, unlike the openDialogs list
    // just above.
    EXPECT_TRUE(waitUntil([&] { return window->findChildren<ModalLayer*>().isEmpty(); }));
}

TEST_F(DialogsTest, ADialogFollowsItsContentWhenItGrows) {
    auto result = open(withField(QStringLiteral("편집")));
    Dialog* dialog = openDialogs(page).first();
    const int before = dialog->height();
    auto* message = new QLabel(QStringLiteral("이메일 형식이 올바르지 않아요"));
    message->setMinimumHeight(80);
    dialog->contentLayout()->addWidget(message);
    // For example, a dialog 200 high before must reach at least 280 once the 80-pixel label is
    // laid out.
    EXPECT_TRUE(waitUntil([&] { return dialog->height() >= before + 80; }));
    dialog->dismiss();
}

TEST_F(DialogsTest, ScrimTapDismissesOnlyWhenTheDialogAllowsIt) {
    for (bool dismissible : {true, false}) {
        auto* dialog = withField(QStringLiteral("편집"));
        dialog->setBarrierDismissible(dismissible);
        auto result = open(dialog);
        // The dialog's parent is the modal layer, the scrim; a click at (5, 5) lands on the layer
        // and not on the centred dialog.
        QWidget* layer = dialog->parentWidget();
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(5, 5));
        // Lets the click and any resulting close run before the result is inspected.
        test::drainEvents();
        EXPECT_EQ(result->has_value(), dismissible);
        if (dismissible) {
            // A scrim dismissal resolves with an invalid QVariant, not a button result.
            EXPECT_FALSE((*result)->isValid());
        } else {
            // A non-dismissible dialog is ended here so the next iteration starts with no dialog
            // open.
            dialog->dismiss();
        }
        ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
    }
}

TEST_F(DialogsTest, EscapeDismissesTheTopDialogOnly) {
    auto below = open(withField(QStringLiteral("아래")));
    auto above = open(withField(QStringLiteral("위")));
    // openDialogs lists dialogs bottom to top, so last() is the one opened second.
    ASSERT_EQ(openDialogs(page).size(), 2);
    EXPECT_EQ(openDialogs(page).last()->title(), QStringLiteral("위"));

    // Escape goes to whichever widget holds focus, which the test expects to be inside the top
    // dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return above->has_value(); }));
    EXPECT_FALSE((*above)->isValid());
    // The lower dialog must still be pending after the top one closes.
    EXPECT_FALSE(below->has_value());
    ASSERT_EQ(openDialogs(page).size(), 1);
    EXPECT_EQ(openDialogs(page).first()->title(), QStringLiteral("아래"));
    openDialogs(page).first()->dismiss();
    ASSERT_TRUE(waitUntil([&] { return below->has_value(); }));
}

TEST_F(DialogsTest, FocusStaysInsideTheTopDialog) {
    auto* pageField = new QLineEdit(page);
    pageField->show();
    pageField->setFocus();
    auto result = open(withField(QStringLiteral("편집")));
    Dialog* dialog = openDialogs(page).first();
    EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));

    // Asking the page field for focus while the dialog is open must leave focus inside the dialog.
    pageField->setFocus();
    EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));

    dialog->dismiss();
    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
    // Closing gives focus back to the widget that held it before the dialog opened.
    EXPECT_EQ(QApplication::focusWidget(), pageField);
}

// Walks the dialog with Tab and then with Shift+Tab, each key sent to the focused widget as a keyboard does:
// every control of the dialog is reached in turn, and nothing behind it ever takes the focus, not even for a
// moment. Closing gives the focus back to the control that opened it.
TEST_F(DialogsTest, TabAndShiftTabCycleInsideTheDialogAndClosingReturnsToTheOpener) {
    auto* pageField = new QLineEdit(page);
    auto* opener = new QPushButton(QStringLiteral("열기"), page);
    auto* pageAfter = new QLineEdit(page);
    for (QWidget* widget : std::initializer_list<QWidget*>{pageField, opener, pageAfter})
        widget->show();
    // TabFocusReason matches how a keyboard user would reach the opener; the opener is the widget
    // expected to regain focus at the end.
    opener->setFocus(Qt::TabFocusReason);

    auto* dialog = new Dialog(QStringLiteral("편집"));
    auto* field = new QLineEdit;
    auto* note = new TextArea(QStringLiteral("비고"));
    dialog->contentLayout()->addWidget(field);
    dialog->contentLayout()->addWidget(note);
    QPushButton* cancel =
        dialog->addClosingButton(QStringLiteral("취소"), Dialog::ButtonStyle::Text, QVariant());
    QPushButton* save = dialog->addClosingButton(QStringLiteral("저장"), Dialog::ButtonStyle::Filled,
                                                 QStringLiteral("saved"));
    // The TextArea's inner edit is the focus stop, not the TextArea itself.
    const QSet<QWidget*> stops{field, note->edit(), cancel, save};

    QList<QWidget*> focused;
    // Records every focus change from opening to the end of the Tab walk, so a widget behind the
    // dialog that takes focus only briefly still shows up.
    const auto recording = QObject::connect(qApp, &QApplication::focusChanged, qApp,
                                            [&](QWidget*, QWidget* now) { focused << now; });
    auto result = open(dialog);
    ASSERT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QSet<QWidget*> reached;
        // Two full rounds, 2 × 4 = 8 presses, so wrapping past the last and first stop is
        // exercised in both directions.
        for (int press = 0; press < 2 * stops.size(); ++press) {
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            reached << QApplication::focusWidget();
        }
        EXPECT_EQ(reached, stops) << (key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
    }
    QObject::disconnect(recording);
    // A null entry fails too: focus dropping to no widget counts as leaving the dialog.
    for (QWidget* widget : focused)
        EXPECT_TRUE(widget && dialog->isAncestorOf(widget))
            << (widget ? widget->metaObject()->className() : "none");

    dialog->dismiss();
    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
    EXPECT_EQ(QApplication::focusWidget(), opener);
}

TEST_F(DialogsTest, ClosingTheWindowEndsAnOpenDialogAsDismissed) {
    auto result = open(withField(QStringLiteral("편집")));
    // Destroying the window must settle the pending dialog with an invalid result rather than
    // leave the task suspended.
    window.reset();
    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
    EXPECT_FALSE((*result)->isValid());
}

TEST_F(DialogsTest, ConfirmIsTrueOnlyForTheConfirmingButton) {
    struct Case {
        QString press;
        bool expected;
    };
    for (const Case& c : {Case{QStringLiteral("삭제"), true}, Case{QStringLiteral("취소"), false}}) {
        std::optional<bool> answer;
        // The answer lives in the loop body, so the wait below must finish before the iteration
        // ends and the optional goes away.
        askToDelete(page, &answer);
        // Buttons are matched by label; only the one whose text equals the case's label is
        // clicked.
        for (QPushButton* button : openDialogs(page).first()->findChildren<QPushButton*>()) {
            if (button->text() == c.press)
                button->click();
        }
        ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, c.expected);
    }
}

TEST_F(DialogsTest, BottomSheetSitsAtTheBottomEdge) {
    auto* sheet = withField(QString());
    auto result = std::make_shared<std::optional<QVariant>>();
    // Shown through showBottomSheet instead of open, so the result storage is set up here by hand.
    collect(showBottomSheet(page, sheet), result);
    test::drainEvents();
    // geometry().bottom() is inclusive, so a sheet flush with the bottom edge ends at height − 1.
    EXPECT_EQ(sheet->geometry().bottom(), window->height() - 1);
    EXPECT_EQ(sheet->property("placement").toString(), QStringLiteral("sheet"));
    sheet->dismiss();
    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
}

// Narrow, the leading buttons move to a line of their own above the others, keeping their order, left and
// right; only a shown leading button wraps.
TEST_F(DialogsTest, LeadingButtonsWrapAboveTheOthersBelowTheWrapWidth) {
    const struct {
        int rowWidth;
        bool leadingShown;
        bool wrapped;
    } cases[] = {{439, true, true}, {440, true, false}, {300, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rowWidth << (c.leadingShown ? " shown" : " hidden"));
        // Parented to the page and shown directly, with no modal layer, so its own geometry can be
        // set; it is deleted at the end of each case.
        auto* dialog = new Dialog(QString(), page);
        QPushButton* first =
            dialog->addLeadingButton(QStringLiteral("일지 지우기"), Dialog::ButtonStyle::Text);
        QPushButton* second =
            dialog->addLeadingButton(QStringLiteral("수업 안 함"), Dialog::ButtonStyle::Text);
        QPushButton* cancel = dialog->addButton(QStringLiteral("취소"), Dialog::ButtonStyle::Text);
        QPushButton* save = dialog->addButton(QStringLiteral("저장"), Dialog::ButtonStyle::Filled);
        first->setVisible(c.leadingShown);
        second->setVisible(c.leadingShown);
        dialog->setLeadingWrapWidth(440);
        const QMargins margins = dialog->layout()->contentsMargins();
        // Margins are added so the button row itself gets exactly rowWidth; for example, with
        // margins of 24 a side, case 439 sets a width of 487.
        dialog->setGeometry(0, 0, c.rowWidth + margins.left() + margins.right(), 300);
        dialog->show();
        test::drainEvents();

        EXPECT_EQ(dialog->leadingButtonsWrapped(), c.wrapped);
        EXPECT_EQ(cancel->geometry().center().y(), save->geometry().center().y());
        EXPECT_LT(cancel->geometry().right(), save->geometry().left());
        // The filled button sits flush with the right margin; right() is inclusive, hence the − 1.
        EXPECT_EQ(save->geometry().right(), dialog->width() - margins.right() - 1);
        if (c.leadingShown) {
            EXPECT_EQ(first->geometry().left(), margins.left());
            EXPECT_LT(first->geometry().right(), second->geometry().left());
            if (c.wrapped)
                EXPECT_LT(second->geometry().bottom(), save->geometry().top());
            else
                EXPECT_EQ(second->geometry().center().y(), save->geometry().center().y());
        }
        delete dialog;
    }
}

// A presenter that answers every dialog at once, the way tests of screens use the seam.
class AnsweringPresenter final : public Presenter {
public:
    QStringList titles;
    // Takes ownership of the dialog, records its title, deletes it without showing anything, and
    // answers true.
    QCoro::Task<QVariant> present(QWidget*, Dialog* dialog) override {
        titles << dialog->title();
        delete dialog;
        co_return QVariant(true);
    }
};

TEST_F(DialogsTest, AnInstalledPresenterAnswersInsteadOfTheWindow) {
    AnsweringPresenter presenter;
    // The presenter is installed only for this scope.
    ScopedPresenter scope(presenter);
    // A Confirmation with a title and an empty message; test::await runs the task to completion,
    // and confirm reads the presenter's true as confirmed.
    bool answer = test::await(confirm(page, {QStringLiteral("계속할까요?"), QString()}));
    EXPECT_TRUE(answer);
    EXPECT_EQ(presenter.titles, QStringList{QStringLiteral("계속할까요?")});
    // Nothing was placed on the page, since the presenter answered instead.
    EXPECT_TRUE(openDialogs(page).isEmpty());
}

TEST_F(DialogsTest, InsidePopupIsTrueForWidgetsInADialog) {
    auto result = open(withField(QStringLiteral("편집")));
    Dialog* dialog = openDialogs(page).first();
    EXPECT_TRUE(isInsidePopup(dialog->findChild<QLineEdit*>()));
    EXPECT_FALSE(isInsidePopup(page));
    dialog->dismiss();
    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
}

// The program's page sits inside the host's window and carries the theme itself: a dialog or message
// placed on the bare window would be drawn without the theme's style sheet (dark text on the scrim).
TEST_F(DialogsTest, FloatingLayersSitInsideThePageThatCarriesTheTheme) {
    auto theme = std::make_shared<Theme>();
    auto* inner = new QWidget(page);
    applyTheme(page, theme);
    applyTheme(inner, theme->withTextScale(2.0));  // a nested theme does not narrow the layer

    auto result = open(withField(QStringLiteral("편집")));
    // Looking dialogs up from a nested widget finds the dialog opened on the page, so both resolve
    // to the same host.
    ASSERT_EQ(openDialogs(inner).size(), 1);
    Dialog* dialog = openDialogs(inner).first();
    // The chain is dialog → modal layer → page: the layer is a child of the page and not of the
    // window.
    EXPECT_EQ(dialog->parentWidget()->parentWidget(), page);
    // The layer covers the whole page.
    EXPECT_EQ(dialog->parentWidget()->geometry(), page->rect());
    // The dialog carries the page's theme, not the inner widget's scaled one.
    EXPECT_EQ(themePtrOf(dialog), theme);
    // A bar shown from the inner widget is placed on the page, and current(page) reports it.
    MessageBar* bar = MessageBar::show(inner, {QStringLiteral("저장했어요")});
    EXPECT_EQ(bar->parentWidget(), page);
    EXPECT_EQ(MessageBar::current(page), bar);

    dialog->dismiss();
    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
}

// A general form of askToDelete that takes any Confirmation, with the same lifetime rule for
// answer.
QCoro::Task<> ask(QWidget* context, Confirmation confirmation, std::optional<bool>* answer) {
    auto asked = confirm(context, std::move(confirmation));
    *answer = co_await asked;
}

// Names typed by teachers or sent from outside reach these texts: mark-up in them is shown, not applied.
TEST_F(DialogsTest, TitlesAndMessagesShowMarkupAsWritten) {
    const QString written = QStringLiteral("<b>반</b>");
    // Checks that exactly count labels exist and that each shows the raw text in plain-text
    // format.
    const auto expectShownAsWritten = [&](const QList<QLabel*>& labels, qsizetype count) {
        ASSERT_EQ(labels.size(), count);
        for (QLabel* label : labels) {
            EXPECT_EQ(label->text(), written);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            // The brackets take room; applied mark-up would leave one bold "반".
            EXPECT_GT(label->sizeHint().width(),
                      2 * label->fontMetrics().horizontalAdvance(QStringLiteral("반")));
        }
    };

    // The result flag is ignored; the test waits for openDialogs to empty instead.
    open(makeAlert(written, written));
    // An alert has two labels, the title and the message, and both must show the mark-up as
    // written.
    expectShownAsWritten(openDialogs(page).first()->findChildren<QLabel*>(), 2);
    openDialogs(page).first()->dismiss();
    ASSERT_TRUE(waitUntil([&] { return openDialogs(page).isEmpty(); }));

    std::optional<bool> answer;
    // A Confirmation built from only a title and a message, both holding mark-up.
    ask(page, {written, written}, &answer);
    expectShownAsWritten(openDialogs(page).first()->findChildren<QLabel*>(), 2);
    openDialogs(page).first()->dismiss();
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));

    // A message bar has a single label; the bar is left to hide on its own.
    expectShownAsWritten(MessageBar::show(page, {written})->findChildren<QLabel*>(), 1);
}

}  // namespace
}  // namespace quillory::ui
