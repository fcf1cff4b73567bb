#pragma once

#include "platform/ui/dialog.h"

#include <QCoroTask>

#include <optional>

namespace quillory {

namespace state {
class ProviderContainer;
}
namespace ui {
class BusyIndicator;
}
class AuthTextField;

// Asks the account service to send a password-reset e-mail to the address typed. It stays open with the
// service's answer when that fails, so the teacher can correct the address.
class PasswordResetDialog : public ui::Dialog {
    Q_OBJECT
public:
    // True after the e-mail was sent, false after "취소", none when dismissed otherwise.
    static QCoro::Task<std::optional<bool>> show(QWidget* context, std::optional<QString> initialEmail);

    explicit PasswordResetDialog(const std::optional<QString>& initialEmail, QWidget* parent = nullptr);

    QSize sizeHint() const override;

private:
    QCoro::Task<> submit();
    void setSending(bool sending);

    state::ProviderContainer& container_;
    AuthTextField* emailField_;
    QPushButton* cancelButton_;
    QPushButton* sendButton_;
    ui::BusyIndicator* sending_;
};

}  // namespace quillory
