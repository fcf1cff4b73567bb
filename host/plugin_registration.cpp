/*
 * Keeps one fixed table of the native plug-ins, pairing each registration name with its entry
 * point. pluginRegistrationOrder reads the names and registerPlugins calls the entry points, both
 * in table order, so the reported order and the real one cannot differ.
 */
#include "host/plugin_registration.h"

#include "host/cloud_plugins.h"
#include "platform/plugins/file_selector/file_selector_plugin.h"
#include "platform/plugins/printing/printing_plugin.h"
#include "platform/plugins/screen_info/screen_info_plugin.h"
#include "platform/plugins/share/share_plugin.h"
#include "platform/plugins/url_launcher/url_launcher_plugin.h"
#include "platform/plugins/window_manager/window_manager_plugin.h"

#include <array>

namespace quillory::host {
namespace {

struct PluginEntry {
    const char* name;
    void (*registerWith)(engine::PluginRegistrar*);
};

// The array size is spelled out: entries beyond the listed initializers would be value-initialized
// with a null function pointer, so adding a plug-in means raising the 9 as well.
constexpr std::array<PluginEntry, 9> plugins{{
    {"CloudDatabasePlugin", CloudDatabasePluginRegisterWithRegistrar},
    {"FileSelectorPlugin", FileSelectorPluginRegisterWithRegistrar},
    {"CloudAuthPlugin", CloudAuthPluginRegisterWithRegistrar},
    {"CloudCorePlugin", CloudCorePluginRegisterWithRegistrar},
    {"PrintingPlugin", PrintingPluginRegisterWithRegistrar},
    {"ScreenInfoPlugin", ScreenInfoPluginRegisterWithRegistrar},
    {"SharePlugin", SharePluginRegisterWithRegistrar},
    {"UrlLauncherPlugin", UrlLauncherPluginRegisterWithRegistrar},
    {"WindowManagerPlugin", WindowManagerPluginRegisterWithRegistrar},
}};

}  // namespace

QStringList pluginRegistrationOrder() {
    QStringList names;
    for (const auto& plugin : plugins)
        names << QString::fromLatin1(plugin.name);
    return names;
}

void registerPlugins(engine::Engine& engine) {
    for (const auto& plugin : plugins) {
        // A name for which the engine gives no registrar is skipped instead of being called with
        // null.
        if (auto* registrar = engine.registrarForPlugin(QString::fromLatin1(plugin.name))) {
            plugin.registerWith(registrar);
        }
    }
}

}  // namespace quillory::host
