#pragma once

namespace quillory::engine {
class PluginRegistrar;
}

namespace quillory::cloud_native {
class CloudServices;
class StoreRefused;
}  // namespace quillory::cloud_native

namespace quillory::host {
// The services the three cloud plug-ins serve; set by main, before the plug-ins register, for the
// life of the program.
void setCloudServices(cloud_native::CloudServices* services);
// Or, when the store was refused, why: the core plug-in then fails the application's start-up with it.
void setStoreRefusal(const cloud_native::StoreRefused* refusal);
}  // namespace quillory::host

// The native halves of the three cloud clients live in the program itself.
void CloudDatabasePluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar);
void CloudAuthPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar);
void CloudCorePluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar);
