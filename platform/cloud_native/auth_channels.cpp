/*
 * Serves the auth channel's method calls from a fixed table that maps names to handlers, and feeds
 * the auth-state stream from the AccountService's signedInUserChanged signal. Each call looks up
 * its method, runs it against the service and answers with the wire form of a user. An
 * AccountError becomes an error reply that carries its code, its message and its e-mail. Users go
 * on the wire as plain maps without a password hash, Google subject or disabled flag, and no user
 * is a null value.
 */
#include "platform/cloud/channel_names.h"
#include "platform/cloud_native/cloud_channels.h"
#include "platform/cloud_native/cloud_services.h"
#include "platform/engine/messenger.h"

namespace quillory::cloud_native {
namespace {

// When there is no account, for example after sign-out, the result is an invalid QVariant, and the
// client sees no user.
QVariant userToWire(const std::optional<Account>& account) {
    if (!account)
        return QVariant();
    return QVariantMap{{QStringLiteral("uid"), account->uid},
                       {QStringLiteral("email"), account->email},
                       {QStringLiteral("displayName"), account->displayName},
                       {QStringLiteral("photoUrl"), account->photoUrl},
                       {QStringLiteral("providerId"), account->providerId}};
}

// Calls that change or read the session reply with the user as it stands after the call.
QVariantMap currentUserReply(const AccountService& accounts) {
    return {{QStringLiteral("user"), userToWire(accounts.currentUser())}};
}

QVariantMap signInReply(const SignInResult& result) {
    return {{QStringLiteral("user"), userToWire(result.account)},
            {QStringLiteral("isNewUser"), result.isNewUser}};
}

// A missing key gives an empty string, which is passed to the service unchanged.
QString text(const QVariantMap& arguments, const char* key) {
    return arguments.value(QLatin1String(key)).toString();
}

using AuthMethod = std::function<QVariantMap(AccountService&, const QVariantMap&)>;

const QHash<QString, AuthMethod>& authMethods() {
    // The table is built once, on first use, and every call shares it; C++11 initializes a
    // function-local static once, even with concurrent callers. The keys are the client's method
    // names.
    static const QHash<QString, AuthMethod> methods{
        {QStringLiteral("currentUser"),
         [](AccountService& accounts, const QVariantMap&) { return currentUserReply(accounts); }},
        {QStringLiteral("signInWithEmailAndPassword"),
         [](AccountService& accounts, const QVariantMap& arguments) {
             return signInReply(
                 accounts.signInWithEmail(text(arguments, "email"), text(arguments, "password")));
         }},
        {QStringLiteral("createUserWithEmailAndPassword"),
         [](AccountService& accounts, const QVariantMap& arguments) {
             return signInReply(accounts.createUser(text(arguments, "email"), text(arguments, "password")));
         }},
        {QStringLiteral("updateDisplayName"),
         [](AccountService& accounts, const QVariantMap& arguments) {
             // The reply carries the current user instead of a return value, so the client sees
             // the new display name.
             accounts.updateDisplayName(text(arguments, "displayName"));
             return currentUserReply(accounts);
         }},
        {QStringLiteral("reload"),
         [](AccountService& accounts, const QVariantMap&) {
             // The Account that reload returns is dropped; the reply reads currentUser afterwards.
             accounts.reload();
             return currentUserReply(accounts);
         }},
        {QStringLiteral("signInWithGoogleCredential"),
         [](AccountService& accounts, const QVariantMap& arguments) {
             return signInReply(accounts.signInWithGoogle(text(arguments, "idToken")));
         }},
        {QStringLiteral("sendPasswordResetEmail"),
         [](AccountService& accounts, const QVariantMap& arguments) {
             accounts.sendPasswordResetEmail(text(arguments, "email"));
             // A successful reset request replies with an empty map.
             return QVariantMap();
         }},
        {QStringLiteral("fetchSignInMethodsForEmail"),
         [](AccountService& accounts, const QVariantMap& arguments) {
             return QVariantMap{
                 {QStringLiteral("methods"), accounts.signInMethods(text(arguments, "email"))}};
         }},
        {QStringLiteral("signOut"),
         [](AccountService& accounts, const QVariantMap&) {
             // The reply reports whatever currentUser holds once signOut returns.
             accounts.signOut();
             return currentUserReply(accounts);
         }},
    };
    return methods;
}

}  // namespace

void registerAuthChannels(engine::Messenger& messenger, CloudServices& services) {
    AccountService& accounts = services.accounts();
    messenger.setMethodHandler(
        cloud::channels::kAuth,
        [&accounts](const QString& method, const QVariant& arguments, const engine::MethodReply& reply) {
            // An unknown method name gets a notImplemented reply rather than an error.
            const auto handler = authMethods().constFind(method);
            if (handler == authMethods().cend()) {
                reply.notImplemented();
                return;
            }
            // Only AccountError is caught here; any other exception propagates out of this
            // handler.
            try {
                reply.success((*handler)(accounts, arguments.toMap()));
            } catch (const AccountError& error) {
                // The error's e-mail goes in the details map, next to the code and message.
                reply.error(error.code(), QString::fromUtf8(error.what()),
                            QVariantMap{{QStringLiteral("email"), error.email()}});
            }
        });
    // The current state on subscription, then one event per sign-in or sign-out.
    messenger.setStreamHandler(
        cloud::channels::kAuthState, [&accounts](const QVariant&, const engine::EventSink& sink) {
            // The current user is sent at once, before connecting, so a subscriber never waits for
            // the first change to learn the state.
            sink.success(userToWire(accounts.currentUser()));
            // The slot holds its own copy of the sink. The cancel callback disconnects it, so no
            // event is sent to a stream that has been closed. The service is captured by reference
            // and must outlive the connection.
            const auto connection =
                QObject::connect(&accounts, &AccountService::signedInUserChanged,
                                 [&accounts, sink] { sink.success(userToWire(accounts.currentUser())); });
            return engine::StreamCancel([connection] { QObject::disconnect(connection); });
        });
}

}  // namespace quillory::cloud_native
