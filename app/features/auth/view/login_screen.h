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
class GoogleSignInButton;

// The page at /login: sign-in with an e-mail address or login ID, with Google, or into the read-only demo
// account; the way to sign-up and to the password reset. It also serves /login?demo=1 (enter the demo at
// once) and /login?leave-demo=1 (sign the demo account out).
class LoginScreen : public AuthPage {
    Q_OBJECT
public:
    explicit LoginScreen(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What is running; one action at a time.
    enum class Busy { none, email, google, demo };

    QCoro::Task<> signInWithEmail();
    QCoro::Task<> signInWithGoogle();
    QCoro::Task<> signInAsDemo();
    QCoro::Task<> leaveDemoIfNeeded();
    QCoro::Task<> goToSignup();
    QCoro::Task<> showPasswordReset();
    QCoro::Task<> showProviderConflictDialog(QString email);
    void handleQueryParameters();

    void setBusy(Busy busy);
    void applyIconColors();
    void showError(const QString& message);
    void go(const QString& location);

    state::ProviderContainer& container_;
    Busy busy_ = Busy::none;
    bool queryHandled_ = false;

    GoogleSignInButton* googleButton_;
    AuthTextField* emailField_;
    AuthTextField* passwordField_;
    QPushButton* passwordLink_;
    QPushButton* signInButton_;
    ui::BusyIndicator* signInBusy_;
    QPushButton* signUpButton_;
    QPushButton* demoButton_;
    ui::BusyIndicator* demoBusy_;
};

}  // namespace quillory
