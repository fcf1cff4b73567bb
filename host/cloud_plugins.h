#pragma once

namespace quillory::engine {
class PluginRegistrar;
}

namespace quillory::cloud_native {
class CloudServices;
}

namespace quillory::host {
// The services the three cloud plug-ins serve; set by main, before the plug-ins register, for the
// life of the program.
void setCloudServices(cloud_native::CloudServices* services);
}  // namespace quillory::host

// The native halves of the three cloud clients live in the program itself.
void CloudDatabasePluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar);
void CloudAuthPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar);
void CloudCorePluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar);
