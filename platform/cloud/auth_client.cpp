/*
 * Carries the application's account operations over the auth channel and keeps the signed-in user
 * in a shared State. Each public method passes its arguments to a helper coroutine that calls the
 * channel. Sign-in, sign-up, display-name, reload, restore and sign-out replies overwrite the kept
 * user from their "user" field, while password reset and method lookup leave it alone. The
 * auth-state stream also overwrites the kept user on each event. Channel errors become AuthError,
 * whose user text comes from a table of Korean sentences keyed by the service's code.
 */
#include "platform/cloud/auth_client.h"

#include "platform/cloud/channel_calls.h"
#include "platform/cloud/channel_names.h"

#include <QHash>

namespace quillory::cloud {

namespace {

// What a page says when it has no words of its own for the code.
QString authErrorText(const QString& code) {
    // Keyed by the service's error code; the values are the Korean sentences shown to the user.
    static const QHash<QString, QString> texts{
        {QStringLiteral("invalid-email"), QStringLiteral("이메일 형식이 올바르지 않아요")},
        {QStringLiteral("user-disabled"), QStringLiteral("비활성화된 계정이에요")},
        {QStringLiteral("user-not-found"), QStringLiteral("가입되지 않은 이메일이에요")},
        {QStringLiteral("wrong-password"), QStringLiteral("비밀번호가 일치하지 않아요")},
        {QStringLiteral("invalid-credential"), QStringLiteral("이메일 또는 비밀번호가 올바르지 않아요")},
        {QStringLiteral("too-many-requests"), QStringLiteral("잠시 후 다시 시도해주세요")},
        {QStringLiteral("network-request-failed"), QStringLiteral("네트워크 연결을 확인해주세요")},
        {QStringLiteral("email-already-in-use"), QStringLiteral("이미 사용 중인 이메일이에요")},
        {QStringLiteral("operation-not-allowed"), QStringLiteral("허용되지 않은 작업이에요")},
        {QStringLiteral("weak-password"), QStringLiteral("비밀번호가 너무 약해요 (6자 이상 권장)")},
        {QStringLiteral("account-exists-with-different-credential"),
         QStringLiteral("다른 방법으로 가입된 이메일이에요")},
    };
    // A code missing from the table, such as "internal-error", gets the generic sentence.
    return texts.value(code, QStringLiteral("계정 처리 중 오류가 발생했어요"));
}

}  // namespace

// The base gets the code, the table's sentence and a log text such as "wrong-password: <service
// message>"; the raw message and e-mail are also kept separately.
AuthError::AuthError(QString code, QString message, QString email)
    : AppException(code, authErrorText(code), code + QStringLiteral(": ") + message),
      message_(std::move(message)),
      email_(std::move(email)) {}

// Held through a shared_ptr so helper coroutines that outlive the client still have a valid State
// to write.
struct AuthClient::State {
    std::optional<AuthUser> currentUser;
};

namespace {

using StatePtr = std::shared_ptr<AuthClient::State>;

// The e-mail comes from the error's details map and is empty when the details carry none.
std::exception_ptr toAuthError(const engine::ChannelError& error) {
    return std::make_exception_ptr(AuthError(
        error.code(), error.message(), error.details().toMap().value(QStringLiteral("email")).toString()));
}

// A missing, empty or non-map value means no user, which is how a signed-out reply is stored.
std::optional<AuthUser> userFromWire(const QVariant& wire) {
    const QVariantMap map = wire.toMap();
    if (map.isEmpty())
        return std::nullopt;
    return AuthUser{
        map.value(QStringLiteral("uid")).toString(), map.value(QStringLiteral("email")).toString(),
        map.value(QStringLiteral("displayName")).toString(), map.value(QStringLiteral("photoUrl")).toString(),
        map.value(QStringLiteral("providerId")).toString()};
}

// Parameters are taken by value so the coroutine frame owns them across the suspension.
QCoro::Task<QVariantMap> callAuth(engine::Messenger* messenger, QString method, QVariantMap arguments) {
    auto call =
        detail::callChannel(messenger, channels::kAuth, std::move(method), std::move(arguments), toAuthError);
    const QVariant reply = co_await call;
    co_return reply.toMap();
}

// Calls an operation whose reply carries the (possibly changed) current user, and keeps it.
QCoro::Task<QVariantMap> callAndKeepUser(engine::Messenger* messenger, StatePtr state, QString method,
                                         QVariantMap arguments) {
    // Nothing below runs if the call throws, so a failed operation keeps the previous user.
    auto call = callAuth(messenger, std::move(method), std::move(arguments));
    QVariantMap reply = co_await call;
    // Overwritten on every successful reply: a reply without "user", as after sign-out, clears it.
    state->currentUser = userFromWire(reply.value(QStringLiteral("user")));
    co_return reply;
}

QCoro::Task<UserCredential> signIn(engine::Messenger* messenger, StatePtr state, QString method,
                                   QVariantMap arguments) {
    auto call = callAndKeepUser(messenger, state, std::move(method), std::move(arguments));
    const QVariantMap reply = co_await call;
    // A sign-in reply without a user is turned into an error rather than an empty credential.
    if (!state->currentUser)
        throw AuthError(QStringLiteral("internal-error"), QStringLiteral("No user in the reply."));
    // isNewUser is false when the reply lacks it.
    co_return UserCredential{*state->currentUser, reply.value(QStringLiteral("isNewUser")).toBool()};
}

QCoro::Task<> changeUser(engine::Messenger* messenger, StatePtr state, QString method,
                         QVariantMap arguments) {
    auto call = callAndKeepUser(messenger, std::move(state), std::move(method), std::move(arguments));
    co_await call;
}

QCoro::Task<> callWithoutResult(engine::Messenger* messenger, QString method, QVariantMap arguments) {
    auto call = callAuth(messenger, std::move(method), std::move(arguments));
    co_await call;
}

// The reply's "methods" list is returned as is; it is empty when the field is absent.
QCoro::Task<QStringList> signInMethods(engine::Messenger* messenger, QString email) {
    auto call =
        callAuth(messenger, QStringLiteral("fetchSignInMethodsForEmail"), {{QStringLiteral("email"), email}});
    const QVariantMap reply = co_await call;
    co_return reply.value(QStringLiteral("methods")).toStringList();
}

QVariantMap credentials(const QString& email, const QString& password) {
    return {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
}

}  // namespace

AuthClient::AuthClient(engine::Messenger& messenger)
    : messenger_(messenger), state_(std::make_shared<State>()) {}

AuthClient::~AuthClient() = default;

QCoro::Task<> AuthClient::initialize() {
    // Restores the session by asking for the current user and keeping whatever comes back.
    return changeUser(&messenger_, state_, QStringLiteral("currentUser"), {});
}

std::optional<AuthUser> AuthClient::currentUser() const {
    return state_->currentUser;
}

Stream<std::optional<AuthUser>> AuthClient::authStateChanges() const {
    // A weak pointer lets a stream that outlives the client still decode events without keeping
    // State alive; the update is skipped once State is gone.
    std::weak_ptr<State> weakState = state_;
    return detail::channelStream<std::optional<AuthUser>>(
        &messenger_, channels::kAuthState, {},
        [weakState](const QVariant& event) {
            auto user = userFromWire(event);
            if (auto state = weakState.lock())
                state->currentUser = user;
            return user;
        },
        toAuthError);
}

QCoro::Task<UserCredential> AuthClient::signInWithEmailAndPassword(QString email, QString password) {
    return signIn(&messenger_, state_, QStringLiteral("signInWithEmailAndPassword"),
                  credentials(email, password));
}

QCoro::Task<UserCredential> AuthClient::createUserWithEmailAndPassword(QString email, QString password) {
    return signIn(&messenger_, state_, QStringLiteral("createUserWithEmailAndPassword"),
                  credentials(email, password));
}

QCoro::Task<> AuthClient::updateDisplayName(QString displayName) {
    return changeUser(&messenger_, state_, QStringLiteral("updateDisplayName"),
                      {{QStringLiteral("displayName"), displayName}});
}

QCoro::Task<> AuthClient::reload() {
    return changeUser(&messenger_, state_, QStringLiteral("reload"), {});
}

// Both tokens are passed to the native side as given, without being checked here.
QCoro::Task<UserCredential> AuthClient::signInWithGoogleCredential(QString idToken, QString accessToken) {
    return signIn(&messenger_, state_, QStringLiteral("signInWithGoogleCredential"),
                  {{QStringLiteral("idToken"), idToken}, {QStringLiteral("accessToken"), accessToken}});
}

QCoro::Task<> AuthClient::sendPasswordResetEmail(QString email) {
    return callWithoutResult(&messenger_, QStringLiteral("sendPasswordResetEmail"),
                             {{QStringLiteral("email"), email}});
}

// Does not touch the kept user.
QCoro::Task<QStringList> AuthClient::fetchSignInMethodsForEmail(QString email) {
    return signInMethods(&messenger_, email);
}

QCoro::Task<> AuthClient::signOut() {
    return changeUser(&messenger_, state_, QStringLiteral("signOut"), {});
}

}  // namespace quillory::cloud
