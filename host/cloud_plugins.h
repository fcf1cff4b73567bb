#pragma once

namespace quillory::engine {
class PluginRegistrar;
}

// The native halves of the three cloud clients live in the program itself.
void CloudDatabasePluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar);
void CloudAuthPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar);
void CloudCorePluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar);
