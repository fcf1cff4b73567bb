/*
 * Declares the exported C-linkage entry point that registers the URL-launcher channel.
 */
#pragma once

#include "platform/plugins/plugin_export.h"

QUILLORY_PLUGIN_EXPORT void UrlLauncherPluginRegisterWithRegistrar(
    quillory::engine::PluginRegistrar* registrar);
