// The planning pages' input dialogs that close with their input (or write it themselves) keep what was
// typed when Escape is pressed by mistake, and close on Escape while nothing typed would be lost.
#include "app/features/calendar/widgets/add_local_schedule_dialog.h"
#include "app/features/semester_tasks/widgets/semester_task_form_dialog.h"
#include "app/features/todo/widgets/todo_edit_dialog.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/modal_host.h"
#include "platform/ui/text_area.h"
#include "platform/ui/text_field.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/wait.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace quillory {
namespace {

using test::waitUntil;

// Reads either kind of editor. Anything else, null included, records a failure with its class name
// and yields an empty string.
QString textOf(const QWidget* editor) {
    if (const auto* line = qobject_cast<const QLineEdit*>(editor))
        return line->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(editor))
        return lines->toPlainText();
    ADD_FAILURE() << "no text editor: " << (editor ? editor->metaObject()->className() : "none");
    return {};
}

// The text editor inside a dialog's field (a line or a multi-line field), typed into.
using Pick = std::function<QWidget*(ui::Dialog*)>;
// Turns a dialog's field getter into a Pick that casts the dialog to D and returns the field's
// inner editor. The cast is unchecked, so each case must pair the getter with the dialog its make
// function builds.
template <typename D, typename Field>
Pick editorOf(Field* (D::*field)() const) {
    return [field](ui::Dialog* dialog) -> QWidget* { return (static_cast<D*>(dialog)->*field)()->edit(); };
}

class TypedTextEscapeTest : public test::WindowFixture {
protected:
    // Opens the dialog; the returned flag turns true when it has closed.
    std::shared_ptr<bool> open(ui::Dialog* dialog) {
        auto closed = std::make_shared<bool>(false);
        watch(ui::showDialog(page, dialog), closed);
        return closed;
    }
    // Takes its own copies of the task and the flag, so the flag is set when the dialog's show
    // task finishes even after open has returned.
    static QCoro::Task<> watch(QCoro::Task<QVariant> shown, std::shared_ptr<bool> closed) {
        co_await shown;
        *closed = true;
    }
};

TEST_F(TypedTextEscapeTest, EscapeKeepsTypedTextAndClosesAnUntouchedDialog) {
    using Make = std::function<ui::Dialog*()>;
    const auto todo = [] { return new TodoEditDialog(std::nullopt); };
    const auto schedule = [] { return new AddLocalScheduleDialog(QDate(2026, 4, 20), std::nullopt); };
    const auto task = [] {
        return new SemesterTaskFormDialog(std::nullopt,
                                          [](SemesterTaskInput) -> QCoro::Task<> { co_return; });
    };
    struct Case {
        const char* what;
        Make make;
        Pick field;
    };
    const QList<Case> cases{
        {"to-do", todo, editorOf(&TodoEditDialog::titleField)},
        {"to-do being edited", [] { return new TodoEditDialog(TodoItem{.id = "a", .title = "알림장 검사"}); },
         editorOf(&TodoEditDialog::titleField)},
        {"own schedule", schedule, editorOf(&AddLocalScheduleDialog::titleField)},
        {"own schedule's description", schedule, editorOf(&AddLocalScheduleDialog::descriptionField)},
        {"end-of-term task", task, editorOf(&SemesterTaskFormDialog::titleField)},
        {"end-of-term task's memo", task, editorOf(&SemesterTaskFormDialog::memoField)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Dialog* dialog = c.make();
        // First round: Escape pressed in an untouched field closes the dialog.
        std::shared_ptr<bool> closed = open(dialog);
        c.field(dialog)->setFocus(Qt::TabFocusReason);
        test::pressKey(Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return *closed; }));

        // Second round, on a fresh dialog. Text is typed at the end of the field, then Escape must
        // leave the dialog on top and the text in place.
        dialog = c.make();
        closed = open(dialog);
        QWidget* editor = c.field(dialog);
        editor->setFocus(Qt::TabFocusReason);
        // Makes sure the focus really landed, so the keys go to this editor.
        ASSERT_EQ(QApplication::focusWidget(), editor);
        const QString before = textOf(editor);
        test::pressKey(Qt::Key_End);
        test::typeText(QStringLiteral(" 상담"));
        test::pressKey(Qt::Key_Escape);
        EXPECT_FALSE(*closed);
        EXPECT_EQ(ui::openDialogs(page).value(0), dialog);
        EXPECT_EQ(textOf(editor), before + QStringLiteral(" 상담"));
        // Closes the dialog without Escape, so the next case starts with no dialog open.
        dialog->dismiss();
        ASSERT_TRUE(waitUntil([&] { return *closed; }));
    }
}

}  // namespace
}  // namespace quillory
