/*
 * Runs a name prompt whose add button or Return key awaits the caller's save coroutine, and closes
 * with the name only after that save completes. A thrown failure re-enables the controls and shows
 * the error, and the typed name stays. saving_ drives the closing rules: while a save runs,
 * updateClosing blocks both Escape and outside taps. askCategoryName shows the dialog and turns
 * its result into an optional name.
 */
#include "app/features/work_log/widgets/category_name_dialog.h"

#include "app/core/theme/pastel_button.h"
#include "app/core/utils/unicode_trim.h"
#include "app/features/work_log/providers/work_log_providers.h"
#include "app/shared/widgets/failure_message.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text_field.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace quillory {

CategoryNameDialog::CategoryNameDialog(const QString& title, Save save)
    : ui::Dialog(title), save_(std::move(save)) {
    name_ = new ui::TextField(QString(), QStringLiteral("예: 행정, 수업 준비, 학부모 상담"), this);
    contentLayout()->addWidget(name_);
    cancel_ = addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    add_ = addButton(QStringLiteral("추가"), ButtonStyle::Filled);
    add_->setStyleSheet(
        pastelButtonSheet(AppColorsContext::colors(this).pastelPink, AppColorsContext::colors(this)));
    busy_ = new ui::BusyIndicator(add_, 16);
    connect(add_, &QPushButton::clicked, this, [this] { submit(); });
    connect(name_->edit(), &QLineEdit::returnPressed, this, [this] { submit(); });
    connect(name_, &ui::TextField::shownTextChanged, this, [this] { updateClosing(); });
    updateClosing();
    // Focus is set after the event loop turns, once the dialog is shown. The QPointer skips the
    // call if the field was destroyed first.
    QTimer::singleShot(0, name_->edit(), [field = QPointer<QLineEdit>(name_->edit())] {
        if (field)
            field->setFocus(Qt::OtherFocusReason);
    });
}

void CategoryNameDialog::updateClosing() {
    // Outside taps close only an idle dialog with a blank field, so a stray tap cannot discard
    // typed text.
    setBarrierDismissible(!saving_ && unicodeTrimmed(name_->shownText()).isEmpty());
    setEscapeDismisses(!saving_);
}

void CategoryNameDialog::setSaving(bool saving) {
    saving_ = saving;
    busy_->setBusy(saving);
    add_->setEnabled(!saving);
    cancel_->setEnabled(!saving);
    updateClosing();
}

QCoro::Task<> CategoryNameDialog::submit() {
    // Return can fire again while a save is awaited; this guard drops the second submit.
    if (saving_)
        co_return;
    // Commits any pending input-method composition, so a name still being composed is included in
    // the text read next.
    name_->commitComposition();
    const QString name = unicodeTrimmed(name_->text());
    if (name.isEmpty()) {
        dismiss();
        co_return;
    }
    setSaving(true);
    // The dialog may be destroyed while the save is awaited, so self is checked before anything
    // touches it afterwards.
    QPointer<CategoryNameDialog> self(this);
    try {
        auto saving = save_(name);
        co_await saving;
        if (self)
            finish(name);
    } catch (...) {
        if (!self)
            co_return;
        setSaving(false);
        showCurrentFailure(this, QStringLiteral("저장 실패: "), 4000);
    }
}

QCoro::Task<std::optional<QString>> askCategoryName(QWidget* context, QString title,
                                                    CategoryNameDialog::Save save) {
    auto shown = ui::showDialog(context, new CategoryNameDialog(title, std::move(save)));
    const QVariant result = co_await shown;
    // An invalid result means the dialog closed without finish, for example through cancel,
    // Escape, an outside tap or a blank name.
    if (!result.isValid())
        co_return std::nullopt;
    co_return result.toString();
}

QCoro::Task<> addWorkLogCategory(QString name) {
    const auto repository = state::ProviderScope::container().read(workLogCategoryRepositoryProvider);
    if (!repository)
        co_return;
    auto adding = repository->add(name);
    co_await adding;
}

}  // namespace quillory
