/*
 * Builds the sign-in page and runs its actions as coroutines that share one Busy state. Each
 * action refuses to start unless busy_ is none, sets a mode that setBusy turns into enabled and
 * disabled controls, and returns to none once the awaited repository call ends. Each coroutine
 * keeps a QPointer to the page, because routing can destroy the page while it waits; after
 * resuming, it checks that pointer before touching any member. On the first show, the route's
 * query is read once to enter or leave the demo account.
 */
#include "app/features/auth/view/login_screen.h"

#include "app/core/constants/app_config.h"
#include "app/core/router/page_paths.h"
#include "app/core/router/router_provider.h"
#include "app/core/utils/error_text.h"
#include "app/data/models/auth_exception.h"
#include "app/features/auth/providers/auth_providers.h"
#include "app/features/auth/utils/auth_error_text.h"
#include "app/features/auth/utils/auth_form_rules.h"
#include "app/features/auth/view/password_reset_dialog.h"
#include "app/features/auth/widgets/auth_text_field.h"
#include "app/features/auth/widgets/google_sign_in_button.h"
#include "platform/cloud/auth_client.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace quillory {

namespace {

QWidget* orDivider(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // Each call makes a new expanding frame, so the label sits between two equal stretches.
    auto line = [row] {
        auto* frame = new QFrame(row);
        frame->setProperty("divider", true);
        frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return frame;
    };
    auto* text = new QLabel(QStringLiteral("또는"), row);
    ui::setTextRole(text, ui::TextRole::BodySmall);
    ui::setTextColor(text, ui::TextColor::Tertiary);
    layout->addWidget(line(), 1);
    layout->addWidget(text);
    layout->addWidget(line(), 1);
    return row;
}

// Whether the page closed while it waited. A sign-in undone meanwhile takes the page away (to the
// dashboard and back), so its failure is then shown over the window the page was in.
bool pageGone(const QPointer<LoginScreen>& self, const QPointer<QWidget>& window,
              const std::optional<QString>& failure) {
    if (self)
        return false;
    // Only a failure is re-shown on the window. A success or cancellation needs nothing once the
    // page is gone, and a window that has also closed drops the message.
    if (failure && window)
        ui::MessageBar::show(window, ui::Message{*failure, ui::MessageKind::Failure});
    return true;
}

QString conflictText(const QString& email) {
    // An empty address comes from a provider-conflict error that carried no e-mail; the text then
    // names no address.
    if (email.isEmpty()) {
        return QStringLiteral(
            "이 이메일은 이메일/비밀번호로 가입된 계정이에요. 이메일 로그인으로 접속한 뒤 설정에서 "
            "Google 연결을 진행해주세요.");
    }
    return email + QStringLiteral(
                       " 은 이메일/비밀번호로 가입된 계정이에요.\n\n이메일 로그인으로 접속한 뒤 설정에서 "
                       "Google 연결을 진행해주세요.");
}

}  // namespace

// The container is held by reference from the enclosing ProviderScope, and every action reads its
// providers through it when it runs.
LoginScreen::LoginScreen(QWidget* parent) : AuthPage(parent), container_(state::ProviderScope::container()) {
    QVBoxLayout* layout = column();

    auto* product = new QLabel(QStringLiteral("Quillory"), this);
    ui::setTextRole(product, ui::TextRole::Display);
    product->setAlignment(Qt::AlignCenter);
    layout->addWidget(product);
    layout->addSpacing(6);
    auto* slogan = new QLabel(QStringLiteral("선생님의 하루를 더 가볍게"), this);
    ui::setTextColor(slogan, ui::TextColor::Secondary);
    slogan->setAlignment(Qt::AlignCenter);
    layout->addWidget(slogan);
    layout->addSpacing(36);

    googleButton_ = new GoogleSignInButton(this);
    connect(googleButton_, &QAbstractButton::clicked, this, [this] { signInWithGoogle(); });
    layout->addWidget(googleButton_);
    layout->addSpacing(24);
    layout->addWidget(orDivider(this));
    layout->addSpacing(24);

    emailField_ = new AuthTextField({.label = QStringLiteral("이메일"),
                                     .icon = ui::icons::accountCircle,
                                     .hint = QStringLiteral("가입할 때 쓴 이메일을 입력하세요"),
                                     .validator = auth_form_rules::signInId},
                                    this);
    layout->addWidget(emailField_);
    layout->addSpacing(16);
    passwordField_ = new AuthTextField({.label = QStringLiteral("비밀번호"),
                                        .icon = ui::icons::lock,
                                        .hint = QStringLiteral("6자 이상"),
                                        .obscureText = true,
                                        .enterAction = AuthTextField::EnterAction::done,
                                        .validator = auth_form_rules::password},
                                       this);
    // Enter in the password field starts the same sign-in as the button.
    connect(passwordField_, &AuthTextField::submitted, this, [this] { signInWithEmail(); });
    layout->addWidget(passwordField_);
    layout->addSpacing(4);

    passwordLink_ = textButton(QStringLiteral("비밀번호 찾기"));
    passwordLink_->setStyleSheet(QStringLiteral("text-decoration: underline;"));
    connect(passwordLink_, &QPushButton::clicked, this, [this] { showPasswordReset(); });
    layout->addWidget(passwordLink_, 0, Qt::AlignRight);
    layout->addSpacing(12);

    signInButton_ = primaryButton(QStringLiteral("로그인"));
    // The indicator is parented to the button and spins only while busy_ is email.
    signInBusy_ = new ui::BusyIndicator(signInButton_);
    connect(signInButton_, &QPushButton::clicked, this, [this] { signInWithEmail(); });
    layout->addWidget(signInButton_);
    layout->addSpacing(20);

    signUpButton_ = addQuestionRow(QStringLiteral("계정이 없으신가요?"), QStringLiteral("회원가입"));
    connect(signUpButton_, &QPushButton::clicked, this, [this] { goToSignup(); });
    layout->addSpacing(8);

    demoButton_ = textButton(QStringLiteral("먼저 둘러보기 (가입 없이 체험)"));
    demoBusy_ = new ui::BusyIndicator(demoButton_, 14);
    // Called here once so the demo icon exists before any setBusy call, tinted with the current
    // theme.
    applyIconColors();
    connect(demoButton_, &QPushButton::clicked, this, [this] { signInAsDemo(); });
    layout->addWidget(demoButton_, 0, Qt::AlignHCenter);
}

void LoginScreen::applyIconColors() {
    // While the demo action runs, the button has no icon and the busy indicator shows instead;
    // otherwise the sparkle glyph is drawn in the theme's primary colour at 18 px.
    demoButton_->setIcon(busy_ == Busy::demo
                             ? QIcon()
                             : ui::glyphIcon(ui::icons::sparkle, ui::themeOf(this).colors.primary, 18));
}

void LoginScreen::changeEvent(QEvent* event) {
    AuthPage::changeEvent(event);
    // The glyph's colour is baked into the icon, so a palette change has to rebuild it.
    if (event->type() == QEvent::PaletteChange)
        applyIconColors();
}

void LoginScreen::showEvent(QShowEvent* event) {
    AuthPage::showEvent(event);
    // The query is handled only on this page's first show; showing the same page again does not
    // re-enter or re-leave the demo.
    if (queryHandled_)
        return;
    queryHandled_ = true;
    // Deferred to the next event-loop turn, so the show completes before a sign-in can start or
    // the router can navigate away.
    QTimer::singleShot(0, this, &LoginScreen::handleQueryParameters);
}

void LoginScreen::handleQueryParameters() {
    const router::Location location = container_.read(routerProvider)->state().location;
    // If both parameters are present, demo=1 wins; any value other than "1" is ignored.
    if (location.queryValue(QStringLiteral("demo")) == QLatin1String("1")) {
        signInAsDemo();
    } else if (location.queryValue(QStringLiteral("leave-demo")) == QLatin1String("1")) {
        leaveDemoIfNeeded();
    }
}

void LoginScreen::setBusy(Busy busy) {
    busy_ = busy;
    const bool idle = busy == Busy::none;
    const bool fieldsLocked = busy == Busy::email || busy == Busy::google;
    // The running Google button stays enabled so that its own busy look shows. Every other button
    // is enabled only when idle. The text fields are locked only for e-mail and Google, and stay
    // editable during the demo.
    googleButton_->setEnabled(idle || busy == Busy::google);
    googleButton_->setBusy(busy == Busy::google);
    emailField_->setEnabled(!fieldsLocked);
    passwordField_->setEnabled(!fieldsLocked);
    passwordLink_->setEnabled(idle);
    signInButton_->setEnabled(idle);
    signInBusy_->setBusy(busy == Busy::email);
    signUpButton_->setEnabled(idle);
    demoButton_->setEnabled(idle);
    demoBusy_->setBusy(busy == Busy::demo, QStringLiteral("체험 모드 진입 중..."));
    applyIconColors();
}

void LoginScreen::showError(const QString& message) {
    ui::MessageBar::show(this, ui::Message{message, ui::MessageKind::Failure});
}

void LoginScreen::go(const QString& location) {
    container_.read(routerProvider)->go(location);
}

QCoro::Task<> LoginScreen::signInWithEmail() {
    // Both results are stored before they are combined, so each field runs its check and shows its
    // message; a short-circuit would skip the password check.
    const bool emailValid = emailField_->validate();
    const bool passwordValid = passwordField_->validate();
    if (!emailValid || !passwordValid || busy_ != Busy::none)
        co_return;
    // self detects the page being destroyed during the await, and window keeps the top-level
    // window so a late failure can still be shown.
    QPointer<LoginScreen> self(this);
    QPointer<QWidget> window(this->window());
    setBusy(Busy::email);
    // A shared_ptr copy keeps the repository alive across the await, even if the provider is
    // rebuilt.
    const auto repository = container_.read(authRepositoryProvider);
    std::optional<QString> failure;
    try {
        auto signIn =
            repository->signInWithEmail(emailField_->finishedText(), passwordField_->finishedText());
        co_await signIn;
    } catch (const cloud::AuthError& error) {
        failure = auth_error_text::signIn(error);
    } catch (const AuthException& error) {
        failure = error.userMessage();
    } catch (...) {
        failure = QStringLiteral("로그인 중 오류가 발생했어요");
    }
    if (pageGone(self, window, failure))
        co_return;
    setBusy(Busy::none);
    // A failure keeps the teacher on the page to retry; success routes to the dashboard.
    if (failure)
        showError(*failure);
    else
        go(page_paths::dashboard);
}

QCoro::Task<> LoginScreen::signInWithGoogle() {
    if (busy_ != Busy::none)
        co_return;
    QPointer<LoginScreen> self(this);
    QPointer<QWidget> window(this->window());
    setBusy(Busy::google);
    const auto repository = container_.read(authRepositoryProvider);
    std::optional<QString> failure;
    std::optional<QString> conflictEmail;
    bool signedIn = false;
    try {
        auto signIn = repository->signInWithGoogle();
        co_await signIn;
        signedIn = true;
    } catch (const AuthException& error) {
        // provider-conflict means the address is registered with e-mail and password, and its
        // address is kept for the dialog. A cancelled sign-in sets neither failure nor conflict,
        // so it ends quietly.
        if (error.code() == QLatin1String("provider-conflict"))
            conflictEmail = error.email().value_or(QString());
        else if (error.code() != QLatin1String("cancelled"))
            failure = error.userMessage();
    } catch (const cloud::AuthError& error) {
        failure = auth_error_text::signIn(error);
    } catch (...) {
        failure = QStringLiteral("구글 로그인 중 오류가 발생했어요");
    }
    if (pageGone(self, window, failure))
        co_return;
    setBusy(Busy::none);
    // Checked in order: signed in, then conflict, then failure. A cancellation matches none of
    // them and only re-enables the page.
    if (signedIn)
        go(page_paths::dashboard);
    else if (conflictEmail)
        showProviderConflictDialog(*conflictEmail);
    else if (failure)
        showError(*failure);
}

QCoro::Task<> LoginScreen::signInAsDemo() {
    if (busy_ != Busy::none)
        co_return;
    QPointer<LoginScreen> self(this);
    setBusy(Busy::demo);
    const auto repository = container_.read(authRepositoryProvider);
    // The uid is read from the stream's current value before any await.
    const std::optional<QString> uid = signedInUid(container_.read(authStateProvider));
    std::optional<QString> failure;
    try {
        // A different signed-in account is signed out first. If the demo account is already signed
        // in, or nobody is, the sign-out is skipped and the sign-in runs directly.
        if (uid && *uid != AppConfig::demoUid()) {
            auto signOut = repository->signOut();
            co_await signOut;
        }
        auto signIn = repository->signInWithEmail(AppConfig::demoEmail(), AppConfig::demoPassword());
        co_await signIn;
    } catch (const cloud::AuthError& error) {
        // No code mapping here; the service's message is shown after the demo failure prefix
        // below.
        failure = error.userMessage();
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // Unlike the other sign-ins, no window is kept, so a demo failure that arrives after the page
    // is gone is not shown.
    if (!self)
        co_return;
    setBusy(Busy::none);
    if (failure)
        showError(QStringLiteral("체험 모드 로그인 실패: ") + *failure);
    else
        go(page_paths::dashboard);
}

QCoro::Task<> LoginScreen::leaveDemoIfNeeded() {
    // An empty optional (signed out, or no value yet) compares unequal to the demo uid, so only a
    // signed-in demo account is signed out.
    if (signedInUid(container_.read(authStateProvider)) != AppConfig::demoUid())
        co_return;
    QPointer<LoginScreen> self(this);
    try {
        auto signOut = container_.read(authRepositoryProvider)->signOut();
        co_await signOut;
    } catch (...) {
        // Leaving the demo goes on to the plain sign-in page either way.
    }
    // Routes to /login without the query. Any sign-out error was dropped above.
    if (self)
        go(page_paths::login);
}

QCoro::Task<> LoginScreen::goToSignup() {
    if (busy_ != Busy::none)
        co_return;
    QPointer<LoginScreen> self(this);
    // Reuses the email busy mode, so the fields and buttons are locked while the sign-out runs.
    setBusy(Busy::email);
    try {
        // Nobody, the demo account included, stays signed in on the sign-up page.
        auto signOut = container_.read(authRepositoryProvider)->signOut();
        co_await signOut;
    } catch (...) {
    }
    if (!self)
        co_return;
    // Reached whether or not the sign-out succeeded.
    setBusy(Busy::none);
    go(page_paths::signup);
}

QCoro::Task<> LoginScreen::showPasswordReset() {
    // The typed text prefills the dialog; blank text becomes nullopt, so the dialog opens empty.
    // The dialog's result is not used here.
    const QString typed = emailField_->finishedText().trimmed();
    auto shown =
        PasswordResetDialog::show(this, typed.isEmpty() ? std::nullopt : std::optional<QString>(typed));
    co_await shown;
}

QCoro::Task<> LoginScreen::showProviderConflictDialog(QString email) {
    QPointer<LoginScreen> self(this);
    auto* dialog = new ui::Dialog(QStringLiteral("이메일 로그인으로 가입된 계정이에요"));
    auto* text = ui::plainLabel(conflictText(email), dialog);
    text->setWordWrap(true);
    ui::setTextRole(text, ui::TextRole::Body);
    dialog->contentLayout()->addWidget(text);
    dialog->addClosingButton(QStringLiteral("닫기"), ui::Dialog::ButtonStyle::Text, false);
    // The last argument of each closing button is the dialog's result: false for closing, true for
    // going to e-mail login.
    dialog->addClosingButton(QStringLiteral("이메일 로그인으로"), ui::Dialog::ButtonStyle::Filled, true);
    auto shown = ui::showDialog(this, dialog);
    const QVariant toEmail = co_await shown;
    // A dismissal yields a QVariant whose toBool() is false. Only a surviving page, with the
    // e-mail choice and a known address, fills the e-mail field.
    if (self && toEmail.toBool() && !email.isEmpty())
        emailField_->setText(email);
}

}  // namespace quillory
