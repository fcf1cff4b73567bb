/*
 * Registers the printing and share plug-ins and checks that their client calls fail with the
 * not-implemented error code.
 */
#include "platform/plugins/clients/unavailable_clients.h"
#include "platform/plugins/printing/printing_plugin.h"
#include "platform/plugins/share/share_plugin.h"
#include "tests/platform/plugins/plugin_host.h"
#include "tests/support/wait.h"

namespace quillory::plugins {
namespace {

using UnavailablePluginsTest = PluginHostTest;

TEST_F(UnavailablePluginsTest, PrintingAndSharingAnswerNotImplemented) {
    PrintingPluginRegisterWithRegistrar(registrar("PrintingPlugin"));
    SharePluginRegisterWithRegistrar(registrar("SharePlugin"));

    try {
        test::await(PrintingClient(messenger).printPdf("%PDF-1.4", "수업일지.pdf"));
        FAIL() << "printing answered";
    } catch (const engine::ChannelError& error) {
        EXPECT_EQ(error.code(), "not-implemented");
        // The message must also name printing, so the report says which feature is missing.
        EXPECT_TRUE(error.message().contains("Printing")) << error.message().toStdString();
    }
    // errorCodeOf returns "no error" on success, so a share call that answered would show up as a
    // mismatch here.
    EXPECT_EQ(errorCodeOf(ShareClient(messenger).shareFiles({"/tmp/a.pdf"})), "not-implemented");
}

}  // namespace
}  // namespace quillory::plugins
