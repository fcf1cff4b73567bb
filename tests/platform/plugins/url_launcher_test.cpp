/*
 * Checks that the URL-launcher plug-in hands complete https addresses to the system's opener. Qt's
 * URL-handler hook routes them to a recording object instead of a browser.
 */
#include "platform/plugins/clients/url_launcher_client.h"
#include "platform/plugins/url_launcher/url_launcher_plugin.h"
#include "tests/platform/plugins/plugin_host.h"
#include "tests/support/wait.h"

#include <QDesktopServices>

namespace quillory::plugins {
namespace {

// Takes the addresses the system would have opened in its browser.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    // Every address handed over, in order.
    QList<QUrl> opened;
public slots:
    // Invoked by QDesktopServices by its slot name, which is why it is declared as a slot and the
    // file includes its moc output.
    void open(const QUrl& url) { opened << url; }
};

class UrlLauncherTest : public PluginHostTest {
protected:
    UrlLauncherTest() {
        UrlLauncherPluginRegisterWithRegistrar(registrar("UrlLauncherPlugin"));
        // From here on, https addresses reach browser.open instead of the system.
        QDesktopServices::setUrlHandler("https", &browser, "open");
    }
    // Removes the handler so no later test routes addresses to this fixture's destroyed browser
    // object.
    ~UrlLauncherTest() override { QDesktopServices::unsetUrlHandler("https"); }

    BrowserStandIn browser;
    UrlLauncherClient launcher{messenger};
};

TEST_F(UrlLauncherTest, OpensCompleteAddressesAndRefusesTheRest) {
    const QUrl consent(
        "https://accounts.example.com/o/oauth2/auth?client_id=a&redirect_uri=http%3A%2F%2F127.0.0.1%3A5000");
    EXPECT_TRUE(test::await(launcher.launch(consent)));
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.first(), consent);

    // A relative address and an empty one both return false and never reach the handler, as the
    // unchanged count below confirms.
    EXPECT_FALSE(test::await(launcher.launch(QUrl("guide.pdf"))));
    EXPECT_FALSE(test::await(launcher.launch(QUrl())));
    EXPECT_EQ(browser.opened.size(), 1);
}

}  // namespace
}  // namespace quillory::plugins

#include "url_launcher_test.moc"
