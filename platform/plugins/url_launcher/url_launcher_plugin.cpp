#include "platform/plugins/url_launcher/url_launcher_plugin.h"

#include "platform/engine/engine.h"

void UrlLauncherPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    Q_UNUSED(registrar);
}
