/*
 * Routes every dialog through one replaceable presenter and provides alert and confirmation
 * helpers built on it. By default the presenter is a WindowPresenter that calls presentInWindow. A
 * ScopedPresenter swaps in another presenter for its lifetime and then restores the one it
 * replaced. The helpers build a Dialog with plain-text labels and closing buttons, then await the
 * presenter's result.
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/modal_host.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory::ui {
namespace {

class WindowPresenter final : public Presenter {
public:
    QCoro::Task<QVariant> present(QWidget* context, Dialog* dialog) override {
        return presentInWindow(context, dialog);
    }
};

// Both statics are created on first use. Returning a reference to the pointer lets ScopedPresenter
// reassign it in place.
Presenter*& installedPresenter() {
    static WindowPresenter windowPresenter;
    static Presenter* presenter = &windowPresenter;
    return presenter;
}

}  // namespace

Presenter& currentPresenter() {
    return *installedPresenter();
}

// The previous presenter is saved before replacing it. Nested scopes therefore restore correctly
// only when destroyed in reverse order.
ScopedPresenter::ScopedPresenter(Presenter& presenter) : previous_(installedPresenter()) {
    installedPresenter() = &presenter;
}

ScopedPresenter::~ScopedPresenter() {
    installedPresenter() = previous_;
}

QCoro::Task<QVariant> showDialog(QWidget* context, Dialog* dialog) {
    return currentPresenter().present(context, dialog);
}

QCoro::Task<QVariant> showBottomSheet(QWidget* context, Dialog* sheet) {
    // Placement is set before presenting, so the presenter can lay the dialog out as a sheet.
    sheet->setPlacement(Dialog::Placement::BottomSheet);
    return currentPresenter().present(context, sheet);
}

Dialog* makeAlert(const QString& title, const QString& message, const QString& button) {
    auto* dialog = new Dialog(title);
    auto* text = new QLabel(message, dialog);
    text->setTextFormat(Qt::PlainText);  // messages may carry names typed by teachers or sent from outside
    text->setWordWrap(true);
    setTextRole(text, TextRole::Body);
    dialog->contentLayout()->addWidget(text);
    // The alert's only button finishes with true, but showAlert ignores the result, so pressing it
    // and dismissing behave alike.
    dialog->addClosingButton(button, Dialog::ButtonStyle::Text, true);
    return dialog;
}

QCoro::Task<> showAlert(QWidget* context, QString title, QString message, QString button) {
    auto shown = showDialog(context, makeAlert(title, message, button));
    co_await shown;
}

QCoro::Task<bool> confirm(QWidget* context, Confirmation confirmation) {
    auto* dialog = new Dialog(confirmation.title);
    auto* text = new QLabel(confirmation.message, dialog);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    setTextRole(text, TextRole::Body);
    dialog->contentLayout()->addWidget(text);
    dialog->addClosingButton(confirmation.cancelText, Dialog::ButtonStyle::Text, false);
    QPushButton* confirmButton = dialog->addClosingButton(
        confirmation.confirmText,
        confirmation.destructive ? Dialog::ButtonStyle::Danger : Dialog::ButtonStyle::Filled, true);
    // An empty sheet is not applied, so the Danger or Filled variant styling stays as it is.
    if (!confirmation.confirmStyleSheet.isEmpty())
        confirmButton->setStyleSheet(confirmation.confirmStyleSheet);
    auto shown = showDialog(context, dialog);
    const QVariant result = co_await shown;
    // A dismissal gives an invalid QVariant, and toBool returns false for it, so it counts as a
    // cancel; the cancel button yields false as well.
    co_return result.toBool();
}

}  // namespace quillory::ui
