#pragma once

#include "tests/support/isolated_settings.h"
#include "tests/support/loopback_http_server.h"

namespace quillory::test {

// Points the outside services that the shell reaches by itself at start (the update manifest, the web
// fonts) at a loopback server that knows nothing, so a test of the whole program stays on this machine.
class LoopbackServices {
public:
    LoopbackServices()
        : updates_("QUILLORY_UPDATE_MANIFEST_URL", server_.url("/latest.json").toEncoded()),
          fonts_("QUILLORY_FONTS_SERVICE_URL", server_.url("/css2").toEncoded()) {}

    LoopbackHttpServer& server() { return server_; }

private:
    IsolatedSettings settings_;
    LoopbackHttpServer server_;
    ScopedEnv updates_;
    ScopedEnv fonts_;
};

}  // namespace quillory::test
