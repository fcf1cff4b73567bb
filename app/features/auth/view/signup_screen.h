#pragma once

#include "app/features/auth/widgets/auth_page.h"

#include <QCoroTask>

class QPushButton;

namespace quillory {

namespace state {
class ProviderContainer;
}
namespace ui {
class BusyIndicator;
}
class AuthTextField;

// The page at /signup: a teacher creates an account with a name, an e-mail address and a password, is
// signed out again and sent to the sign-in page. An address already taken by a Google account is
// pointed to the Google button.
class SignupScreen : public AuthPage {
    Q_OBJECT
public:
    explicit SignupScreen(QWidget* parent = nullptr);

private:
    QCoro::Task<> signUp();
    QCoro::Task<> handleEmailAlreadyInUse();
    QCoro::Task<> showGoogleProviderDialog(QString email);
    QCoro::Task<> goToLogin();

    void setBusy(bool busy);
    void showError(const QString& message);
    void go(const QString& location);

    state::ProviderContainer& container_;
    bool busy_ = false;
    QList<AuthTextField*> fields_;
    AuthTextField* nameField_;
    AuthTextField* emailField_;
    AuthTextField* passwordField_;
    AuthTextField* confirmationField_;
    QPushButton* signUpButton_;
    ui::BusyIndicator* signUpBusy_;
    QPushButton* signInButton_;
};

}  // namespace quillory
