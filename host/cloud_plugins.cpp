#include "host/cloud_plugins.h"

#include "platform/cloud_native/cloud_channels.h"
#include "platform/engine/engine.h"

namespace quillory::host {
namespace {

cloud_native::CloudServices* services = nullptr;

void registerWith(engine::PluginRegistrar* registrar,
                  void (*registerChannels)(engine::Messenger&, cloud_native::CloudServices&)) {
    if (services)
        registerChannels(registrar->messenger(), *services);
}

}  // namespace

void setCloudServices(cloud_native::CloudServices* cloudServices) {
    services = cloudServices;
}

}  // namespace quillory::host

void CloudDatabasePluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    quillory::host::registerWith(registrar, quillory::cloud_native::registerDatabaseChannels);
}

void CloudAuthPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    quillory::host::registerWith(registrar, quillory::cloud_native::registerAuthChannels);
}

void CloudCorePluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    quillory::host::registerWith(registrar, quillory::cloud_native::registerCoreChannel);
}
