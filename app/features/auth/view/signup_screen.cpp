/*
 * Builds the sign-up page and runs account creation. signUp validates all four fields and locks
 * them with setBusy. It creates the account, then signs it out so the teacher signs in on /login.
 * The outcome flags it collects pick exactly one message and route. An address already in use is
 * resolved by asking the service which sign-in methods it has, and a Google-registered address
 * gets a dialog that points to the Google button. Leaving for the sign-in page signs out first.
 */
#include "app/features/auth/view/signup_screen.h"

#include "app/core/router/page_paths.h"
#include "app/core/router/router_provider.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/data/models/auth_exception.h"
#include "app/data/repositories/auth_repository.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/auth/utils/auth_error_text.h"
#include "app/features/auth/utils/auth_form_rules.h"
#include "app/features/auth/widgets/auth_text_field.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/cloud/auth_client.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

const QString kGoogleProvider = QStringLiteral("google.com");

// The 72 × 72 tile of the header: a person-add icon on the mint colour at 18 %.
class WelcomeTile : public QWidget {
public:
    // The size is fixed at 72 × 72 with the glyph centred; the rounded background is drawn in
    // paintEvent.
    explicit WelcomeTile(QWidget* parent) : QWidget(parent) {
        setFixedSize(72, 72);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new GlyphLabel(ui::icons::personAdd, 40, &AppColorsExtension::pastelMint, this), 0,
                          Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The colour is read on each paint so a theme change is picked up; alpha 0.18 gives the 18
        // % tint.
        QColor fill = AppColorsContext::colors(this).pastelMint;
        fill.setAlphaF(0.18);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect(), 20, 20);
    }
};

}  // namespace

SignupScreen::SignupScreen(QWidget* parent)
    : AuthPage(parent), container_(state::ProviderScope::container()) {
    // The back button is placed by hand on the body at (12, 12), outside the column layout, and
    // raised above it. It routes to /login directly, without the sign-out that goToLogin runs.
    auto* back = new ui::IconButton(ui::icons::arrowBack, QStringLiteral("뒤로"), body());
    back->move(12, 12);
    back->raise();
    connect(back, &QToolButton::clicked, this, [this] { go(page_paths::login); });

    QVBoxLayout* layout = column();
    layout->addWidget(new WelcomeTile(this), 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    auto* title = new QLabel(QStringLiteral("회원가입"), this);
    ui::setTextRole(title, ui::TextRole::Title);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addSpacing(6);
    auto* welcome = new QLabel(QStringLiteral("Quillory에 오신 걸 환영해요"), this);
    ui::setTextColor(welcome, ui::TextColor::Secondary);
    welcome->setAlignment(Qt::AlignCenter);
    layout->addWidget(welcome);
    layout->addSpacing(32);

    nameField_ = new AuthTextField({.label = QStringLiteral("성함"),
                                    .icon = ui::icons::person,
                                    .hint = QStringLiteral("홍길동"),
                                    .validator = auth_form_rules::name},
                                   this);
    emailField_ = new AuthTextField({.label = QStringLiteral("이메일"),
                                     .icon = ui::icons::alternateEmail,
                                     .hint = QStringLiteral("teacher@school.go.kr"),
                                     .validator = auth_form_rules::email},
                                    this);
    passwordField_ = new AuthTextField({.label = QStringLiteral("비밀번호"),
                                        .icon = ui::icons::lock,
                                        .hint = QStringLiteral("6자 이상"),
                                        .obscureText = true,
                                        .validator = auth_form_rules::password},
                                       this);
    confirmationField_ =
        new AuthTextField({.label = QStringLiteral("비밀번호 확인"),
                           .icon = ui::icons::lock,
                           .hint = QStringLiteral("한 번 더 입력해주세요"),
                           .obscureText = true,
                           .enterAction = AuthTextField::EnterAction::done,
                           .validator =
                               [this](const QString& text) {
                                   // Reads the password field when validation runs, so a password
                                   // changed after the confirmation was typed is caught on the
                                   // next submit.
                                   return auth_form_rules::confirmation(text, passwordField_->finishedText());
                               }},
                          this);
    connect(confirmationField_, &AuthTextField::submitted, this, [this] { signUp(); });
    // fields_ is kept in layout order, and setBusy and signUp iterate over it.
    fields_ = {nameField_, emailField_, passwordField_, confirmationField_};
    for (AuthTextField* field : fields_) {
        layout->addWidget(field);
        layout->addSpacing(16);
    }
    layout->addSpacing(8);

    signUpButton_ = primaryButton(QStringLiteral("회원가입"));
    signUpBusy_ = new ui::BusyIndicator(signUpButton_);
    connect(signUpButton_, &QPushButton::clicked, this, [this] { signUp(); });
    layout->addWidget(signUpButton_);
    layout->addSpacing(20);

    signInButton_ = addQuestionRow(QStringLiteral("이미 계정이 있으신가요?"), QStringLiteral("로그인"));
    connect(signInButton_, &QPushButton::clicked, this, [this] { goToLogin(); });
}

void SignupScreen::setBusy(bool busy) {
    busy_ = busy;
    for (AuthTextField* field : fields_)
        field->setEnabled(!busy);
    signUpButton_->setEnabled(!busy);
    signUpBusy_->setBusy(busy);
    signInButton_->setEnabled(!busy);
}

void SignupScreen::showError(const QString& message) {
    ui::MessageBar::show(this, ui::Message{message, ui::MessageKind::Failure});
}

void SignupScreen::go(const QString& location) {
    container_.read(routerProvider)->go(location);
}

QCoro::Task<> SignupScreen::signUp() {
    bool valid = true;
    // validate() is evaluated first so every field shows its message; with valid on the left, the
    // checks would stop at the first failure.
    for (AuthTextField* field : fields_)
        valid = field->validate() && valid;
    if (!valid || busy_)
        co_return;
    QPointer<SignupScreen> self(this);
    setBusy(true);
    const auto repository = container_.read(authRepositoryProvider);

    bool created = false;
    bool signedOut = false;
    bool emailInUse = false;
    std::optional<QString> undone;  // the account exists, but the sign-up was undone
    QString failure;
    try {
        auto create = repository->signUpWithEmail(nameField_->finishedText(), emailField_->finishedText(),
                                                  passwordField_->finishedText());
        co_await create;
        created = true;
        // The service signs the new account in; the teacher signs in again on the sign-in page.
        auto signOut = repository->signOut();
        co_await signOut;
        // Set only when both awaits succeed. A throw from the sign-out leaves created true and
        // signedOut false.
        signedOut = true;
    } catch (const cloud::AuthError& error) {
        // After creation, any AuthError came from the sign-out, and its raw message is kept for
        // the signed-in notice. Before creation, email-already-in-use goes to the look-up, and
        // other codes get the sign-up texts.
        if (created)
            failure = error.userMessage();
        else if (error.code() == QLatin1String("email-already-in-use"))
            emailInUse = true;
        else
            failure = auth_error_text::signUp(error);
    } catch (const AuthException& error) {
        // Any AuthException is taken as an undone sign-up, whether or not creation had finished.
        undone = error.userMessage();
    } catch (const std::exception& error) {
        // After creation, the exception's text fills the signed-in notice; before it, a generic
        // failure is shown.
        failure =
            created ? errorText(std::current_exception()) : QStringLiteral("회원가입 중 오류가 발생했어요");
    }
    if (!self)
        co_return;
    if (emailInUse) {
        // The page stays busy while the service is asked how that address signs in.
        auto answer = handleEmailAlreadyInUse();
        co_await answer;
        // Checked again because the page can be destroyed during the look-up.
        if (!self)
            co_return;
    }
    setBusy(false);
    // Checked in order: undone, then full success, then created but still signed in, then a plain
    // failure. The email-in-use case has already shown its own result and falls through silently.
    if (undone) {
        // Signed out again: the account can sign in on the sign-in page.
        ui::MessageBar::show(this, ui::Message{*undone, ui::MessageKind::Failure});
        go(page_paths::login);
    } else if (signedOut) {
        ui::Message done{QStringLiteral("회원가입이 완료됐어요. 로그인해주세요"), ui::MessageKind::Success};
        done.background = AppColorsContext::colors(this).pastelMint;
        ui::MessageBar::show(this, done);
        go(page_paths::login);
    } else if (created) {
        // The account exists and is signed in; only the sign-out after it failed. Never "실패" for that.
        ui::Message signedIn{
            QStringLiteral("회원가입이 완료됐어요. 로그아웃하지 못해 새 계정으로 로그인된 상태예요 (") +
                failure + QLatin1Char(')'),
            ui::MessageKind::Information};
        // Shown for 6000 ms and without routing, since the new account stays signed in on this
        // page.
        signedIn.durationMs = 6000;
        ui::MessageBar::show(this, signedIn);
    } else if (!emailInUse) {
        showError(failure);
    }
}

QCoro::Task<> SignupScreen::handleEmailAlreadyInUse() {
    QPointer<SignupScreen> self(this);
    // The typed text goes through resolveEmail before the look-up, and the same resolved address
    // is named in the dialog.
    const QString email = AuthRepository::resolveEmail(emailField_->finishedText());
    auto lookUp = container_.read(authRepositoryProvider)->fetchSignInMethodsForEmail(email);
    const QStringList methods = co_await lookUp;
    if (!self)
        co_return;
    // Only a method list containing google.com opens the dialog. Any other list, an empty one
    // included, shows the plain already-registered message.
    if (methods.contains(kGoogleProvider))
        showGoogleProviderDialog(email);
    else
        showError(QStringLiteral("이미 가입된 이메일이에요"));
}

QCoro::Task<> SignupScreen::showGoogleProviderDialog(QString email) {
    QPointer<SignupScreen> self(this);
    auto* dialog = new ui::Dialog(QStringLiteral("Google 로그인으로 가입된 이메일이에요"));
    auto* text =
        ui::plainLabel(email + QStringLiteral(" 은 Google 로그인으로 가입된 계정이에요.\n\n로그인 화면에서 "
                                              "\"Google로 로그인\" 버튼을 눌러주세요."),
                       dialog);
    text->setWordWrap(true);
    ui::setTextRole(text, ui::TextRole::Body);
    dialog->contentLayout()->addWidget(text);
    dialog->addClosingButton(QStringLiteral("닫기"), ui::Dialog::ButtonStyle::Text, false);
    dialog->addClosingButton(QStringLiteral("로그인 화면으로"), ui::Dialog::ButtonStyle::Filled, true);
    auto shown = ui::showDialog(this, dialog);
    const QVariant toLogin = co_await shown;
    // Closing or dismissing the dialog leaves the teacher on the sign-up page.
    if (self && toLogin.toBool())
        go(page_paths::login);
}

QCoro::Task<> SignupScreen::goToLogin() {
    if (busy_)
        co_return;
    QPointer<SignupScreen> self(this);
    // Locks the page so that neither a sign-up nor a second click can start during the sign-out.
    setBusy(true);
    try {
        auto signOut = container_.read(authRepositoryProvider)->signOut();
        co_await signOut;
    } catch (...) {
        // Back to the sign-in page either way.
    }
    if (!self)
        co_return;
    setBusy(false);
    // Routes to /login whether or not the sign-out succeeded.
    go(page_paths::login);
}

}  // namespace quillory
