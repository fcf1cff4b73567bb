/*
 * Builds the cloud stack for tests in a fixed order: native services on a store in the temporary
 * folder, then a messenger with the cloud channels registered, then the client app, which is
 * initialised before open returns. close releases the three in the reverse order. restart keeps
 * the same folder, so stored data survives and a callback can change the store file in between.
 * The sign-in helpers block on the client's calls. seed writes past the client directly into the
 * store, and sameFields compares documents after the same wire normalisation.
 */
#include "tests/support/cloud_fixture.h"

#include "platform/cloud/wire_codec.h"
#include "platform/cloud_native/cloud_channels.h"
#include "platform/cloud_native/document_codec.h"
#include "tests/support/wait.h"

#include <QDebug>

namespace quillory::test {

// A value already in the environment wins; it must be in place before cloud::demoAccount reads it.
cloud::DemoAccount CloudFixture::demoAccount() {
    // Set here so that the demo password is never generated into the user's settings file.
    if (!qEnvironmentVariableIsSet("QUILLORY_DEMO_PASSWORD"))
        qputenv("QUILLORY_DEMO_PASSWORD", "demo-password-for-tests");
    return cloud::demoAccount();
}

// Set before open, because open reads the client id through cloud::googleOAuthClientId.
CloudFixture::CloudFixture() {
    // A desktop OAuth client configured, as an installation with Google sign-in has it.
    if (!qEnvironmentVariableIsSet("QUILLORY_GOOGLE_OAUTH_CLIENT_ID"))
        qputenv("QUILLORY_GOOGLE_OAUTH_CLIENT_ID", "quillory-tests.apps.googleusercontent.com");
    open();
}

CloudFixture::~CloudFixture() {
    close();
}

void CloudFixture::open() {
    cloud_native::CloudServicesOptions options{folder_.path(), demoAccount(), cloud::googleOAuthClientId(),
                                               cloud_native::PasswordHasher::Cost::Minimal};
    services_ = std::make_unique<cloud_native::CloudServices>(options);
    messenger_ = std::make_unique<engine::Messenger>();
    cloud_native::registerCloudChannels(*messenger_, *services_);
    app_ = std::make_unique<cloud::CloudApp>(*messenger_);
    // Blocks until the client is initialised, so every helper can be used right after
    // construction.
    await(app_->initialize({}));
}

void CloudFixture::close() {
    // Reverse order of creation: the app sits on the messenger, and the messenger's channels sit
    // on the services.
    app_.reset();
    messenger_.reset();
    services_.reset();
}

void CloudFixture::restart(const std::function<void(const QString& storeFile)>& whileClosed) {
    // Read before close, because services_ is destroyed there.
    const QString storeFile = services_->storeFile();
    close();
    if (whileClosed)
        whileClosed(storeFile);
    open();
}

cloud::AuthUser CloudFixture::signInNewUser(const QString& email, const QString& password) {
    const QString address =
        email.isEmpty() ? QStringLiteral("teacher%1@example.com").arg(++createdUsers_) : email;
    return await(auth().createUserWithEmailAndPassword(address, password)).user;
}

cloud::AuthUser CloudFixture::signIn(const QString& email, const QString& password) {
    return await(auth().signInWithEmailAndPassword(email, password)).user;
}

cloud::AuthUser CloudFixture::signInDemo() {
    const cloud::DemoAccount demo = demoAccount();
    return signIn(demo.email, demo.password);
}

void CloudFixture::signOut() {
    await(auth().signOut());
}

void CloudFixture::seed(const QString& documentPath, const QVariantMap& data) {
    const cloud_native::WriteOperation write{cloud_native::WriteOperation::Kind::Set,
                                             cloud_native::parseDocumentPath(documentPath),
                                             cloud::wire::decodeMap(cloud::wire::encodeMap(data))};
    services_->store().commit({write});
}

::testing::AssertionResult sameFields(const QVariantMap& actual, const QVariantMap& expected) {
    // The same round trip turns plain ints in `expected` into the types the store reads back;
    // comparing encoded documents then catches a type mismatch as well as a value mismatch.
    const QVariantMap normalized = cloud::wire::decodeMap(cloud::wire::encodeMap(expected));
    if (cloud_native::encodeDocument(actual) == cloud_native::encodeDocument(normalized)) {
        return ::testing::AssertionSuccess();
    }
    QString text;
    // QDebug writes both maps into text, which becomes the failure message.
    QDebug(&text) << "\n  actual:  " << actual << "\n  expected:" << normalized;
    return ::testing::AssertionFailure() << text.toStdString();
}

}  // namespace quillory::test
