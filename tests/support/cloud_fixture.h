#pragma once

#include "platform/cloud/cloud_app.h"
#include "platform/cloud/cloud_settings.h"
#include "platform/cloud_native/cloud_services.h"
#include "platform/engine/messenger.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quillory::test {

// The cloud as the program has it, on a store in a temporary folder: a messenger with the native
// cloud channels registered, and the application's clients (database and accounts) on it, initialised.
class CloudFixture {
public:
    static inline const QString kPassword = QStringLiteral("password123");

    CloudFixture();
    ~CloudFixture();
    CloudFixture(const CloudFixture&) = delete;
    CloudFixture& operator=(const CloudFixture&) = delete;

    engine::Messenger& messenger() { return *messenger_; }
    cloud::CloudApp& app() { return *app_; }
    cloud::CloudDatabase& db() { return app_->database(); }
    cloud::AuthClient& auth() { return app_->auth(); }
    cloud_native::CloudServices& services() { return *services_; }
    // Fail or delay the Nth commit, or fail reads from one source.
    cloud_native::FaultInjector& faults() { return services_->store().faults(); }
    QString dataFolder() const { return folder_.path(); }

    // Creates an account (a fresh address unless one is given) and signs it in through the client.
    cloud::AuthUser signInNewUser(const QString& email = {}, const QString& password = kPassword);
    cloud::AuthUser signIn(const QString& email, const QString& password = kPassword);
    // The built-in demo account (its password is set for the test process).
    cloud::AuthUser signInDemo();
    void signOut();
    static cloud::DemoAccount demoAccount();

    // Writes a document directly into the store, past the access rules (the demo account's data, say).
    void seed(const QString& documentPath, const QVariantMap& data);
    // Closes the clients, the channels and the store, and opens them again on the same folder; `whileClosed`
    // runs in between, with the store file's path (to change what is stored behind the store's back).
    void restart(const std::function<void(const QString& storeFile)>& whileClosed = {});

private:
    void open();
    void close();

    QTemporaryDir folder_;
    std::unique_ptr<cloud_native::CloudServices> services_;
    std::unique_ptr<engine::Messenger> messenger_;
    std::unique_ptr<cloud::CloudApp> app_;
    int createdUsers_ = 0;
};

// Whether two documents' fields are equal in value and type (a stored 3 is not 3.0). `expected` may use
// plain ints; they are taken as the 64-bit integers the store reads back.
::testing::AssertionResult sameFields(const QVariantMap& actual, const QVariantMap& expected);

// A test with a fresh cloud named `cloud`.
class CloudTest : public ::testing::Test {
protected:
    CloudFixture cloud;
};

}  // namespace quillory::test
