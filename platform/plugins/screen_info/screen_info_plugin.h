/*
 * Declares the exported C-linkage entry point that registers the screen-info channel.
 */
#pragma once

#include "platform/plugins/plugin_export.h"

QUILLORY_PLUGIN_EXPORT void ScreenInfoPluginRegisterWithRegistrar(
    quillory::engine::PluginRegistrar* registrar);
