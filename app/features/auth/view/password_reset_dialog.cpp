/*
 * Shows a form that asks the auth repository to send a password-reset e-mail. show() wraps
 * ui::showDialog and turns its QVariant into true, false or none. submit validates, locks the form
 * through setSending, and awaits the repository. On failure it re-enables the form with the
 * message; on success it finishes with true and announces the result on the window underneath.
 */
#include "app/features/auth/view/password_reset_dialog.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/auth/utils/auth_error_text.h"
#include "app/features/auth/utils/auth_form_rules.h"
#include "app/features/auth/widgets/auth_text_field.h"
#include "platform/cloud/auth_client.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

constexpr int kContentWidth = 360;
const QString kExampleEmail = QStringLiteral("teacher@school.go.kr");

}  // namespace

// An invalid QVariant, from a close without a closing button, becomes nullopt; otherwise the
// stored bool is returned.
QCoro::Task<std::optional<bool>> PasswordResetDialog::show(QWidget* context,
                                                           std::optional<QString> initialEmail) {
    auto shown = ui::showDialog(context, new PasswordResetDialog(initialEmail));
    const QVariant result = co_await shown;
    if (!result.isValid())
        co_return std::nullopt;
    co_return result.toBool();
}

PasswordResetDialog::PasswordResetDialog(const std::optional<QString>& initialEmail, QWidget* parent)
    : ui::Dialog(QStringLiteral("비밀번호 재설정"), parent), container_(state::ProviderScope::container()) {
    auto* line = new QLabel(QStringLiteral("가입 시 사용한 이메일로 재설정 링크를 보내드려요"), this);
    line->setWordWrap(true);
    ui::setTextRole(line, ui::TextRole::Body);
    contentLayout()->addWidget(line);
    auto* smaller = new QLabel(QStringLiteral("가입할 때 쓴 이메일을 입력해 주세요"), this);
    smaller->setWordWrap(true);
    ui::setTextRole(smaller, ui::TextRole::BodySmall);
    ui::setTextColor(smaller, ui::TextColor::Secondary);
    contentLayout()->addWidget(smaller);

    emailField_ = new AuthTextField({.label = QStringLiteral("이메일"),
                                     .icon = ui::icons::alternateEmail,
                                     .hint = kExampleEmail,
                                     .enterAction = AuthTextField::EnterAction::done,
                                     .validator = auth_form_rules::email},
                                    this);
    // Adds the e-mail-characters hint to the hints the field already has, rather than replacing
    // them.
    emailField_->edit()->setInputMethodHints(emailField_->edit()->inputMethodHints() |
                                             Qt::ImhEmailCharactersOnly);
    // An absent initial address leaves the field empty.
    emailField_->setText(initialEmail.value_or(QString()));
    connect(emailField_, &AuthTextField::submitted, this, [this] { submit(); });
    contentLayout()->addWidget(emailField_);

    cancelButton_ = addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, false);
    sendButton_ = addButton(QStringLiteral("재설정 이메일 보내기"), ButtonStyle::Filled);
    sendButton_->setIcon(ui::glyphIcon(ui::icons::mail, ui::themeOf(this).colors.onFilledButton, 18));
    sending_ = new ui::BusyIndicator(sendButton_, 14);
    // The send button and Enter both run submit, which ends the dialog itself with finish(true)
    // only on success.
    connect(sendButton_, &QPushButton::clicked, this, [this] { submit(); });
}

// Width is the 360 content width plus the layout's left and right margins, and height comes from
// the base dialog. With 24 px margins, for example, that is 408.
QSize PasswordResetDialog::sizeHint() const {
    const QMargins margins = layout()->contentsMargins();
    return {kContentWidth + margins.left() + margins.right(), ui::Dialog::sizeHint().height()};
}

void PasswordResetDialog::setSending(bool sending) {
    emailField_->setEnabled(!sending);
    cancelButton_->setEnabled(!sending);
    sendButton_->setEnabled(!sending);
    // The mail icon is removed while sending so the spinner shows alone, then redrawn in the
    // theme's on-button colour.
    sendButton_->setIcon(
        sending ? QIcon() : ui::glyphIcon(ui::icons::mail, ui::themeOf(this).colors.onFilledButton, 18));
    sending_->setBusy(sending);
}

QCoro::Task<> PasswordResetDialog::submit() {
    // The busy indicator doubles as the re-entry guard, so Enter followed by a click cannot send
    // twice.
    if (!emailField_->validate() || sending_->isBusy())
        co_return;
    QPointer<PasswordResetDialog> self(this);
    // The window is captured before finish closes this dialog, so the success message still has a
    // place to appear.
    QPointer<QWidget> window(this->window());
    setSending(true);
    const auto repository = container_.read(authRepositoryProvider);
    std::optional<QString> failure;
    try {
        // The address is trimmed before sending, matching the text the validator checked.
        auto send = repository->sendPasswordResetEmail(emailField_->finishedText().trimmed());
        co_await send;
    } catch (const cloud::AuthError& error) {
        failure = auth_error_text::passwordReset(error);
    } catch (...) {
        failure = QStringLiteral("재설정 이메일 발송 중 오류가 발생했어요");
    }
    // If the dialog was already finished another way while waiting, nothing more is shown and
    // finish is not called again.
    if (!self || isFinished())
        co_return;
    if (failure) {
        setSending(false);
        // The dialog stays open with its controls re-enabled, so the address can be corrected and
        // sent again.
        ui::MessageBar::show(this, ui::Message{*failure, ui::MessageKind::Failure});
        co_return;
    }
    ui::Message sent{QStringLiteral("재설정 이메일을 보냈어요. 메일함을 확인해주세요"),
                     ui::MessageKind::Success};
    // The colour is read from this dialog while it still exists, before finish.
    sent.background = AppColorsContext::colors(this).pastelMint;
    // finish comes before the message, so the bar appears on the underlying window and not on the
    // closing dialog.
    finish(true);
    if (window)
        ui::MessageBar::show(window, sent);
}

}  // namespace quillory
