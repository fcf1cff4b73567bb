/*
 * Passes what main decides about the store to the engine's plug-in registration. setCloudServices
 * and setStoreRefusal store pointers in file-level state, and the three registration entry points
 * read that state later, when the engine registers each plug-in, so both setters must run before
 * that. The database and auth plug-ins register their channels only when services were set. The
 * core plug-in registers a refusal channel when a refusal was set, and its normal channel
 * otherwise.
 */
#include "host/cloud_plugins.h"

#include "platform/cloud_native/cloud_channels.h"
#include "platform/cloud_native/sqlite_database.h"
#include "platform/engine/engine.h"

namespace quillory::host {
namespace {

cloud_native::CloudServices* services = nullptr;
const cloud_native::StoreRefused* refusal = nullptr;

void registerWith(engine::PluginRegistrar* registrar,
                  void (*registerChannels)(engine::Messenger&, cloud_native::CloudServices&)) {
    // Without services nothing is registered, so these plug-ins offer no channels when the store
    // was refused.
    if (services)
        registerChannels(registrar->messenger(), *services);
}

}  // namespace

void setCloudServices(cloud_native::CloudServices* cloudServices) {
    services = cloudServices;
}

void setStoreRefusal(const cloud_native::StoreRefused* storeRefusal) {
    refusal = storeRefusal;
}

}  // namespace quillory::host

void CloudDatabasePluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    quillory::host::registerWith(registrar, quillory::cloud_native::registerDatabaseChannels);
}

void CloudAuthPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    quillory::host::registerWith(registrar, quillory::cloud_native::registerAuthChannels);
}

void CloudCorePluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) {
    // The refusal is checked first, so it wins even if services were also set.
    if (quillory::host::refusal) {
        quillory::cloud_native::registerRefusedCoreChannel(registrar->messenger(), *quillory::host::refusal);
        return;
    }
    quillory::host::registerWith(registrar, quillory::cloud_native::registerCoreChannel);
}
