#include "host/cloud_plugins.h"

#include "platform/engine/engine.h"

void CloudDatabasePluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) { Q_UNUSED(registrar); }

void CloudAuthPluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) { Q_UNUSED(registrar); }

void CloudCorePluginRegisterWithRegistrar(quillory::engine::PluginRegistrar* registrar) { Q_UNUSED(registrar); }
